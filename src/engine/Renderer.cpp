#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
Uint8 Byte(float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
}

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, int w, int h) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!r->m_window) {
        Log(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!r->m_renderer) r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) {
        Log(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    r->RefreshSize();
    return r;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int w, int h) {
    std::unique_ptr<Renderer> r(new Renderer());
    r->m_surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!r->m_surface) {
        Log(std::string("cannot create an offscreen surface: ") + SDL_GetError());
        return nullptr;
    }
    r->m_renderer = SDL_CreateSoftwareRenderer(r->m_surface);
    if (!r->m_renderer) {
        Log(std::string("cannot create the software renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    r->m_width = w;
    r->m_height = h;
    return r;
}

Renderer::~Renderer() {
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

void Renderer::RefreshSize() {
    if (m_window && m_renderer) SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
}

void Renderer::SetView(float orthographicSize) {
    m_ortho = orthographicSize > 0 ? orthographicSize : 480;
    m_ppu = float(m_height) / (2 * m_ortho);
}

Vec2 Renderer::WorldToPixel(Vec2 w) const { return {m_width * 0.5f + w.x * m_ppu, m_height * 0.5f - w.y * m_ppu}; }

Vec2 Renderer::PixelToWorld(Vec2 p) const { return {(p.x - m_width * 0.5f) / m_ppu, (p.y - m_height * 0.5f) / m_ppu}; }

Vec2 Renderer::WorldToBottomLeftPixel(Vec2 w) const { return {m_width * 0.5f + w.x * m_ppu, m_height * 0.5f + w.y * m_ppu}; }

void Renderer::Clear(Color c) {
    m_drawCalls = 0;
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(m_renderer);
}

Vec2 Renderer::PixelSize(const Affine& xf, const Rect& local) const {
    Vec2 s = xf.Scale();
    return {std::fabs(local.w * s.x * m_ppu), std::fabs(local.h * s.y * m_ppu)};
}

void Renderer::DrawTexture(SDL_Texture* tex, const Rect* src, const Affine& xf, const Rect& local, Color tint) {
    if (!tex || tint.a <= 0) return;
    Vec2 size = PixelSize(xf, local);
    if (size.x < 0.5f || size.y < 0.5f) return;
    Vec2 c = WorldToPixel(xf.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    SDL_FRect dst{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    SDL_Rect srcRect;
    const SDL_Rect* srcp = nullptr;
    if (src && src->w > 0) {
        srcRect = {int(src->x), int(src->y), int(src->w), int(src->h)};
        srcp = &srcRect;
    }
    SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    float angle = -xf.RotationDegrees();
    float det = xf.a * xf.d - xf.b * xf.c;
    int flip = SDL_FLIP_NONE;
    if (det < 0) flip = SDL_FLIP_VERTICAL;  // a mirrored axis
    if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE) SDL_RenderCopyF(m_renderer, tex, srcp, &dst);
    else SDL_RenderCopyExF(m_renderer, tex, srcp, &dst, angle, nullptr, SDL_RendererFlip(flip));
    ++m_drawCalls;
}

void Renderer::FillRect(const Affine& xf, const Rect& local, Color c) {
    if (c.a <= 0) return;
    SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    float angle = xf.RotationDegrees();
    if (std::fabs(angle) < 0.01f) {
        Vec2 p0 = WorldToPixel(xf.Apply({local.x, local.y + local.h}));
        Vec2 size = PixelSize(xf, local);
        SDL_FRect r{p0.x, p0.y, size.x, size.y};
        SDL_SetRenderDrawColor(m_renderer, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(m_renderer, &r);
    } else {
        Vec2 q[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                     {local.x, local.y + local.h}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) {
            Vec2 p = WorldToPixel(xf.Apply(q[i]));
            v[i] = SDL_Vertex{{p.x, p.y}, col, {0, 0}};
        }
        int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(m_renderer, nullptr, v, 4, idx, 6);
    }
    ++m_drawCalls;
}

void Renderer::PushClip(const Affine& xf, const Rect& local) {
    Vec2 q[4] = {{local.x, local.y}, {local.x + local.w, local.y}, {local.x + local.w, local.y + local.h},
                 {local.x, local.y + local.h}};
    Clip c{1e9f, 1e9f, -1e9f, -1e9f};
    for (auto& p : q) {
        Vec2 px = WorldToPixel(xf.Apply(p));
        c.x0 = std::min(c.x0, px.x);
        c.y0 = std::min(c.y0, px.y);
        c.x1 = std::max(c.x1, px.x);
        c.y1 = std::max(c.y1, px.y);
    }
    if (!m_clips.empty()) {
        const Clip& o = m_clips.back();
        c = {std::max(c.x0, o.x0), std::max(c.y0, o.y0), std::min(c.x1, o.x1), std::min(c.y1, o.y1)};
    }
    m_clips.push_back(c);
    ApplyClip();
}

void Renderer::PopClip() {
    if (!m_clips.empty()) m_clips.pop_back();
    ApplyClip();
}

void Renderer::ApplyClip() {
    if (m_clips.empty()) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    const Clip& c = m_clips.back();
    int x0 = int(std::floor(c.x0)), y0 = int(std::floor(c.y0));
    SDL_Rect r{x0, y0, std::max(0, int(std::ceil(c.x1)) - x0), std::max(0, int(std::ceil(c.y1)) - y0)};
    // SDL treats an empty clip rectangle as no clipping: keep one pixel off-screen instead.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

void Renderer::Present() { SDL_RenderPresent(m_renderer); }

bool Renderer::ReadPixels(std::vector<uint32_t>& out) {
    out.resize(size_t(m_width) * m_height);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    bool ok = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), m_width * 4) == 0;
    ApplyClip();
    return ok;
}

bool Renderer::SavePNG(const std::string& path) {
    std::vector<uint32_t> px;
    if (!ReadPixels(px)) {
        Log(std::string("screenshot: cannot read pixels: ") + SDL_GetError());
        return false;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), m_width, m_height, 32, m_width * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log("screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
