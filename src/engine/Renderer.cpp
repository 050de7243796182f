/*
 * Draws textured and filled rectangles given in world units through SDL, either in a window or
 * into a memory surface. SetView derives the scale from the output height, WorldToPixel uses it to
 * turn world points into top-down pixels, and the drawing methods build on both. Clips form a
 * stack whose top is the one in force, and BeginTarget saves the view and that stack for EndTarget
 * to bring back. Rotated pictures on a memory surface are cached as textures until EndFrame finds
 * them unused. A frame starts with Clear or BeginCoveredFrame, which empty the clip stack.
 */
#include "engine/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

namespace {
Uint8 Byte(float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
// The renderer created last, not owned here: the create functions set it once everything has
// succeeded, and the destructor resets it only if it still points to that renderer.
Renderer* g_current = nullptr;
}  // namespace

namespace {
// Whether a window at this place would show at least a corner big enough to grab on some display
// (a remembered place may belong to a monitor that is gone).
bool OnSomeDisplay(int x, int y, int w, int h) {
    constexpr int kGrab = 64;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect d;
        // The usable bounds leave out task bars and docks; the full bounds serve where SDL cannot
        // tell them. A display that gives neither is passed over.
        if (SDL_GetDisplayUsableBounds(i, &d) != 0 && SDL_GetDisplayBounds(i, &d) != 0) continue;
        SDL_Rect win{x, y, w, h}, both;
        // A window smaller than kGrab has to show its whole side, as it could never reach 64. On a
        // display 1920 wide, a window at x = 1860 and 800 wide shows only 60 pixels and fails.
        if (SDL_IntersectRect(&win, &d, &both) && both.w >= std::min(kGrab, w) && both.h >= std::min(kGrab, h))
            return true;
    }
    return false;
}

// Shrinks the window, keeping its shape, until it fits the usable part of the display it opens on
// with room for a title bar.
void FitDisplay(WindowSettings& s) {
    constexpr int kTitleBar = 48;
    int display = 0;
    // Without a position, display 0 is assumed. With one, the display holding the window's centre
    // counts, and display 0 again if none holds it.
    if (s.positioned) {
        SDL_Point centre{s.x + s.width / 2, s.y + s.height / 2};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect d;
            if (SDL_GetDisplayBounds(i, &d) == 0 && SDL_PointInRect(&centre, &d)) display = i;
        }
    }
    SDL_Rect u;
    if (SDL_GetDisplayUsableBounds(display, &u) != 0 && SDL_GetDisplayBounds(display, &u) != 0) return;
    // One factor for both sides keeps the shape, and the 1.0 stops a small window from growing. A
    // 1600 x 1200 window on a usable area of 1600 x 648 has 600 rows left under the title bar, so
    // it is halved to 800 x 600.
    double scale = std::min({1.0, double(u.w) / s.width, double(u.h - kTitleBar) / s.height});
    if (scale >= 1 || scale <= 0) return;
    s.width = std::max(16, int(s.width * scale));
    s.height = std::max(16, int(s.height * scale));
    if (s.positioned) {
        s.x = std::clamp(s.x, u.x, u.x + u.w - s.width);
        // The top limit includes the title bar, which lies above the window's y. The inner max
        // keeps the upper bound from falling below the lower one, as std::clamp requires.
        s.y = std::clamp(s.y, u.y + kTitleBar, std::max(u.y + kTitleBar, u.y + u.h - s.height));
    }
}
}  // namespace

std::unique_ptr<Renderer> Renderer::CreateWindowed(const std::string& title, const WindowSettings& settings, bool fit) {
    std::unique_ptr<Renderer> r(new Renderer());
    WindowSettings s = settings;
    // This has to precede FitDisplay, which would otherwise measure against a display chosen from
    // a useless position.
    if (s.positioned && !OnSomeDisplay(s.x, s.y, s.width, s.height)) s.positioned = false;
    if (fit) FitDisplay(s);
    int x = s.positioned ? s.x : int(SDL_WINDOWPOS_CENTERED), y = s.positioned ? s.y : int(SDL_WINDOWPOS_CENTERED);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (s.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    r->m_window = SDL_CreateWindow(title.c_str(), x, y, s.width, s.height, flags);
    if (!r->m_window) {
        Log(std::string("cannot open a window: ") + SDL_GetError());
        return nullptr;
    }
    r->m_settings = s;
    // Records the size and place the window really got, which may differ from those asked for. In
    // full screen it leaves the values from s alone, so these must be stored first.
    r->NoteWindowGeometry();
    r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Falls back to software drawing where no accelerated renderer can be had. m_surface stays
    // null even then, so rotated pictures in a window go through DrawQuad and not the cache.
    if (!r->m_renderer) r->m_renderer = SDL_CreateRenderer(r->m_window, -1, SDL_RENDERER_SOFTWARE);
    if (!r->m_renderer) {
        Log(std::string("cannot create a renderer: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(r->m_renderer, SDL_BLENDMODE_BLEND);
    r->RefreshSize();
    g_current = r.get();
    return r;
}

bool Renderer::IsFullscreen() const {
    return m_window && (SDL_GetWindowFlags(m_window) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void Renderer::SetFullscreen(bool on) {
    if (!m_window || on == IsFullscreen()) return;
    NoteWindowGeometry();  // the plain window to come back to
    if (SDL_SetWindowFullscreen(m_window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log(std::string("cannot change to full screen: ") + SDL_GetError());
        return;
    }
    m_settings.fullscreen = IsFullscreen();
    RefreshSize();
}

void Renderer::NoteWindowGeometry() {
    if (!m_window) return;
    Uint32 flags = SDL_GetWindowFlags(m_window);
    m_settings.fullscreen = (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    // Full screen, maximized and minimized sizes are not noted, so the settings keep the last
    // plain window to return to.
    if (m_settings.fullscreen || (flags & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowSize(m_window, &m_settings.width, &m_settings.height);
    SDL_GetWindowPosition(m_window, &m_settings.x, &m_settings.y);
    m_settings.positioned = true;
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int w, int h) {
    std::unique_ptr<Renderer> r(new Renderer());
    // Both surface and renderer belong to r, so an early return frees whatever was already made
    // through the destructor.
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
    g_current = r.get();
    return r;
}

Renderer::~Renderer() {
    // Order matters: the textures belong to the renderer and go first, and the surface or window
    // it draws into must outlive it.
    for (auto& e : m_rotated) SDL_DestroyTexture(e.texture);
    if (g_current == this) g_current = nullptr;
    if (m_renderer) SDL_DestroyRenderer(m_renderer);
    if (m_surface) SDL_FreeSurface(m_surface);
    if (m_window) SDL_DestroyWindow(m_window);
}

void Renderer::RefreshSize() {
    // Asks for pixels, not window units, because the two differ on a high-density display. m_ppu
    // is not touched, so SetView has to follow a change of height. An offscreen renderer keeps the
    // size it was created with.
    if (m_window && m_renderer) SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
}

void Renderer::SetView(float orthographicSize) {
    m_ortho = orthographicSize > 0 ? orthographicSize : 480;
    // orthographicSize is half the visible height in world units: at 480, a 960 pixel high output
    // gives one pixel per unit. Width has no say in the scale.
    m_ppu = float(m_height) / (2 * m_ortho);
}

Vec2 Renderer::WorldToPixel(Vec2 w) const {
    // World y runs up and pixel y runs down, hence the minus. In an 800 x 600 output at scale 1
    // with the centre at (0, 0), the point (100, 50) becomes (500, 250).
    return {m_width * 0.5f + (w.x - m_centre.x) * m_ppu, m_height * 0.5f - (w.y - m_centre.y) * m_ppu};
}

Vec2 Renderer::PixelToWorld(Vec2 p) const {
    // Takes y counted up from the bottom edge, so this undoes WorldToBottomLeftPixel and not
    // WorldToPixel. It divides by m_ppu, so a view must have been set.
    return {(p.x - m_width * 0.5f) / m_ppu + m_centre.x, (p.y - m_height * 0.5f) / m_ppu + m_centre.y};
}

Vec2 Renderer::WorldToBottomLeftPixel(Vec2 w) const {
    return {m_width * 0.5f + (w.x - m_centre.x) * m_ppu, m_height * 0.5f + (w.y - m_centre.y) * m_ppu};
}

bool Renderer::BeginTarget(SDL_Texture* target, int w, int h, float orthographicSize, Vec2 centre) {
    if (!target || w <= 0 || h <= 0 || orthographicSize <= 0) return false;
    SDL_Texture* old = SDL_GetRenderTarget(m_renderer);
    // The switch comes before any member is changed, so a failure leaves the renderer as it was
    // and must not be followed by EndTarget.
    if (SDL_SetRenderTarget(m_renderer, target) != 0) {
        Log(std::string("cannot draw into a texture: ") + SDL_GetError());
        return false;
    }
    // Targets can nest, each entry holding the state of the one outside it. The moved-from clip
    // list has no guaranteed content, hence the clear after it.
    m_targets.push_back({old, m_width, m_height, m_ortho, m_ppu, m_centre, std::move(m_clips)});
    m_clips.clear();
    m_width = w;
    m_height = h;
    m_centre = centre;
    // Must come after m_height is set, because the scale is computed from it: h = 200 with a size
    // of 50 gives 2 pixels per unit.
    SetView(orthographicSize);
    // The target starts unclipped; the caller's clips come back with EndTarget.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return true;
}

void Renderer::EndTarget() {
    if (m_targets.empty()) return;
    Saved s = std::move(m_targets.back());
    m_targets.pop_back();
    SDL_SetRenderTarget(m_renderer, s.target);
    m_width = s.width;
    m_height = s.height;
    m_ortho = s.ortho;
    m_ppu = s.ppu;
    m_centre = s.centre;
    m_clips = std::move(s.clips);
    // Hands the restored stack's top to SDL again, since the target ran with clips of its own.
    ApplyClip();
}

// Makes the same resets as Clear but fills nothing, so the old pixels stay until something is
// drawn over them.
void Renderer::BeginCoveredFrame() {
    m_drawCalls = 0;
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Renderer::Clear(Color c) {
    m_drawCalls = 0;
    m_clips.clear();
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(m_renderer);
}

Vec2 Renderer::PixelSize(const Affine& xf, const Rect& local) const {
    Vec2 s = xf.Scale();
    // A mirrored scale is negative, but SDL rectangles need positive sizes; DrawTexture finds the
    // mirroring from the determinant instead.
    return {std::fabs(local.w * s.x * m_ppu), std::fabs(local.h * s.y * m_ppu)};
}

void Renderer::DrawTexture(SDL_Texture* tex, const Rect* src, const Affine& xf, const Rect& local, Color tint,
                           bool opaque) {
    if (!tex || tint.a <= 0) return;
    Vec2 size = PixelSize(xf, local);
    if (size.x < 0.5f || size.y < 0.5f) return;
    Vec2 c = WorldToPixel(xf.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    SDL_FRect dst{c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
    SDL_Rect srcRect;
    const SDL_Rect* srcp = nullptr;
    // A null or zero-width source stands for the whole texture, which SDL expresses as a null
    // pointer.
    if (src && src->w > 0) {
        srcRect = {int(src->x), int(src->y), int(src->w), int(src->h)};
        srcp = &srcRect;
    }
    // Setting a modulation, even to the same value, makes the software renderer rebuild its blitter:
    // only change what differs.
    Uint8 r, g, b, a;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    if (r != Byte(tint.r) || g != Byte(tint.g) || b != Byte(tint.b))
        SDL_SetTextureColorMod(tex, Byte(tint.r), Byte(tint.g), Byte(tint.b));
    SDL_GetTextureAlphaMod(tex, &a);
    if (a != Byte(tint.a)) SDL_SetTextureAlphaMod(tex, Byte(tint.a));
    // Blending can be left out only when the caller declares the picture opaque and the tint does
    // not fade it; a tint alpha of 0.5 still blends.
    SDL_BlendMode want = opaque && Byte(tint.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND, have;
    SDL_GetTextureBlendMode(tex, &have);
    if (have != want) SDL_SetTextureBlendMode(tex, want);
    float angle = -xf.RotationDegrees();
    // A negative determinant means the transform mirrors. That rules out the plain copy below even
    // at angle zero.
    float det = xf.a * xf.d - xf.b * xf.c;
    int flip = det < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    if (std::fabs(angle) < 0.01f && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(m_renderer, tex, srcp, &dst);
    } else if (m_surface) {
        // Software drawing of a rotated picture costs per pixel every frame: draw it rotated once
        // and blit the result while the angle and size stay.
        SDL_Texture* rotated = Rotated(tex, srcp, xf, local, size, flip != SDL_FLIP_NONE);
        if (rotated) {
            int rw = 0, rh = 0;
            SDL_QueryTexture(rotated, nullptr, nullptr, &rw, &rh);
            // The cached picture is stored untinted, so one entry serves every tint. It is drawn
            // at its own size around the same centre, with no scaling.
            SDL_SetTextureColorMod(rotated, Byte(tint.r), Byte(tint.g), Byte(tint.b));
            SDL_SetTextureAlphaMod(rotated, Byte(tint.a));
            SDL_FRect rd{c.x - rw / 2.0f, c.y - rh / 2.0f, float(rw), float(rh)};
            SDL_RenderCopyF(m_renderer, rotated, nullptr, &rd);
        }
    } else {
        DrawQuad(tex, srcp, xf, local, tint);
    }
    ++m_drawCalls;
}

void Renderer::DrawQuad(SDL_Texture* tex, const SDL_Rect* srcp, const Affine& xf, const Rect& local, Color tint,
                        Vec2 offset) {
    // Texture coordinates are fractions of the full texture: a source at x = 64 and 128 wide in a
    // 256 wide texture gives u from 0.25 to 0.75. Without a source they run from 0 to 1.
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (srcp && tw > 0 && th > 0) {
        u0 = float(srcp->x) / tw;
        v0 = float(srcp->y) / th;
        u1 = float(srcp->x + srcp->w) / tw;
        v1 = float(srcp->y + srcp->h) / th;
    }
    SDL_Color col{Byte(tint.r), Byte(tint.g), Byte(tint.b), Byte(tint.a)};
    // Local corners: bottom-left, bottom-right, top-right, top-left; texture rows run top down.
    Vec2 q[4] = {{local.x, local.y},
                 {local.x + local.w, local.y},
                 {local.x + local.w, local.y + local.h},
                 {local.x, local.y + local.h}};
    float uv[4][2] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        // The offset moves the quad from screen pixels into the pixels of another target; Rotated
        // uses it to centre the picture in its texture.
        Vec2 p = WorldToPixel(xf.Apply(q[i])) - offset;
        v[i] = SDL_Vertex{{p.x, p.y}, col, {uv[i][0], uv[i][1]}};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(m_renderer, tex, v, 4, idx, 6);
}

SDL_Texture* Renderer::Rotated(SDL_Texture* tex, const SDL_Rect* srcp, const Affine& xf, const Rect& local, Vec2 size,
                               bool mirrored) {
    // Angle and size are rounded so that tiny changes reuse an entry: angles in steps of 1/20
    // degree, sizes in quarter pixels. 30.02 degrees gives 600, the same as 30. Position is not
    // part of the key, so a moving picture keeps its copy.
    RotKey key{tex,
               srcp ? srcp->x : 0,
               srcp ? srcp->y : 0,
               srcp ? srcp->w : 0,
               srcp ? srcp->h : 0,
               int(std::lround(xf.RotationDegrees() * 20)),
               int(std::lround(size.x * 4)),
               int(std::lround(size.y * 4)),
               mirrored};
    for (auto& e : m_rotated)
        if (e.key == key) {
            e.lastUse = m_frame;
            return e.texture;
        }
    // The rotated rectangle's pixel bounds around its centre.
    Vec2 centre = WorldToPixel(xf.Apply({local.x + local.w / 2, local.y + local.h / 2}));
    Vec2 q[4] = {{local.x, local.y},
                 {local.x + local.w, local.y},
                 {local.x + local.w, local.y + local.h},
                 {local.x, local.y + local.h}};
    float hx = 0, hy = 0;
    for (auto& p : q) {
        Vec2 d = WorldToPixel(xf.Apply(p)) - centre;
        hx = std::max(hx, std::fabs(d.x));
        hy = std::max(hy, std::fabs(d.y));
    }
    // Rounding each half up and doubling keeps the size even and the centre in the middle, and the
    // 2 adds a pixel of margin per side: hx = 50.3 gives 51 * 2 + 2 = 104.
    int w = int(std::ceil(hx)) * 2 + 2, h = int(std::ceil(hy)) * 2 + 2;
    if (w > 4096 || h > 4096) return nullptr;
    SDL_Texture* target = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    // This runs in the middle of a frame, possibly inside another target, so target and clip are
    // noted here and put back at the end. The clip must be read before the switch, while the old
    // target is still current.
    SDL_Texture* old = SDL_GetRenderTarget(m_renderer);
    SDL_Rect oldClip;
    bool hadClip = SDL_RenderIsClipEnabled(m_renderer);
    SDL_RenderGetClipRect(m_renderer, &oldClip);
    SDL_SetRenderTarget(m_renderer, target);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);
    // Copy texels as they are (alpha included); the tint is applied when the result is drawn.
    Uint8 r, g, b, a;
    SDL_BlendMode mode;
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_GetTextureBlendMode(tex, &mode);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    const float degrees = xf.RotationDegrees();
    const float quarter = std::round(degrees / 90.0f) * 90.0f;
    if (std::fabs(degrees - quarter) < 0.01f) {
        // The software renderer takes a quad that lies square as a plain copy and drops its
        // texture's turn: at whole quarter turns, let it rotate the copy itself.
        SDL_FRect dst{w / 2.0f - size.x / 2, h / 2.0f - size.y / 2, size.x, size.y};
        // SDL turns clockwise for positive angles, hence the minus. The rectangle has the
        // unrotated size, and the null centre makes it turn about its middle.
        SDL_RenderCopyExF(m_renderer, tex, srcp, &dst, -quarter, nullptr, mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    } else {
        // Subtracting this offset puts the picture's centre at (w / 2, h / 2). Mirroring needs no
        // flag here, as the transformed corners already carry it.
        DrawQuad(tex, srcp, xf, local, Color::White(), centre - Vec2{w / 2.0f, h / 2.0f});
    }
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureBlendMode(tex, mode);
    SDL_SetRenderTarget(m_renderer, old);
    SDL_RenderSetClipRect(m_renderer, hadClip ? &oldClip : nullptr);
    m_rotated.push_back({key, target, m_frame});
    return target;
}

// To be called before a texture is destroyed: a new one at the same address would otherwise match
// the old key and show the old picture.
void Renderer::ForgetTexture(SDL_Texture* tex) {
    std::erase_if(m_rotated, [&](RotEntry& e) {
        if (e.key.tex != tex) return false;
        SDL_DestroyTexture(e.texture);
        return true;
    });
}

void Renderer::EndFrame() {
    ++m_frame;
    std::erase_if(m_rotated, [&](RotEntry& e) {
        // An entry last used in frame 100 survives up to frame 129 and goes when the count reaches
        // 130.
        if (m_frame - e.lastUse < 30) return false;
        SDL_DestroyTexture(e.texture);
        return true;
    });
}

Renderer* Renderer::Current() { return g_current; }

void Renderer::FillRect(const Affine& xf, const Rect& local, Color c) {
    if (c.a <= 0) return;
    SDL_Color col{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    float angle = xf.RotationDegrees();
    if (std::fabs(angle) < 0.01f) {
        // The upper local edge is the top-left corner on screen, because pixel y runs down.
        Vec2 p0 = WorldToPixel(xf.Apply({local.x, local.y + local.h}));
        Vec2 size = PixelSize(xf, local);
        SDL_FRect r{p0.x, p0.y, size.x, size.y};
        SDL_SetRenderDrawColor(m_renderer, col.r, col.g, col.b, col.a);
        SDL_RenderFillRectF(m_renderer, &r);
    } else {
        Vec2 q[4] = {{local.x, local.y},
                     {local.x + local.w, local.y},
                     {local.x + local.w, local.y + local.h},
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
    Vec2 q[4] = {{local.x, local.y},
                 {local.x + local.w, local.y},
                 {local.x + local.w, local.y + local.h},
                 {local.x, local.y + local.h}};
    // Starts inside out, so the first corner sets all four sides. A rotated rectangle is clipped
    // by its upright bounding box.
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
        // Meeting only the top entry is enough, as that one already lies within those below it.
        // Spans of 0 to 100 and 50 to 150 leave 50 to 100; rectangles that do not touch leave a
        // negative size, which ApplyClip turns into an empty clip.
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
    // Rounds outwards so that partly covered edge pixels stay visible: 10.3 to 20.2 becomes x = 10
    // with width 11.
    SDL_Rect r{x0, y0, std::max(0, int(std::ceil(c.x1)) - x0), std::max(0, int(std::ceil(c.y1)) - y0)};
    // SDL treats an empty clip rectangle as no clipping: keep one pixel off-screen instead.
    if (r.w == 0 || r.h == 0) r = {-2, -2, 1, 1};
    SDL_RenderSetClipRect(m_renderer, &r);
}

Renderer::PixelRect Renderer::VisibleArea() const {
    PixelRect all{0, 0, m_width, m_height};
    // Without a design size nothing is barred, and drawing into a texture uses all of it.
    if (m_designW <= 0 || m_designH <= 0 || !m_targets.empty()) return all;
    // Whole pixels, so the edge of the picture stays crisp and the bars even.
    int w = std::min(m_width, int(std::lround(m_designW * m_ppu)));
    int h = std::min(m_height, int(std::lround(m_designH * m_ppu)));
    Vec2 c = WorldToPixel(m_centre);
    int x = std::clamp(int(std::lround(c.x - w / 2.0f)), 0, m_width - w);
    int y = std::clamp(int(std::lround(c.y - h / 2.0f)), 0, m_height - h);
    return {x, y, w, h};
}

bool Renderer::InVisibleArea(Vec2 p) const {
    PixelRect a = VisibleArea();
    float top = float(m_height) - p.y;  // bottom-left to top-left origin
    return p.x >= a.x && p.x < a.x + a.w && top >= a.y && top < a.y + a.h;
}

void Renderer::BeginLetterbox() {
    m_letterboxClip = false;
    PixelRect a = VisibleArea();
    if (a == PixelRect{0, 0, m_width, m_height}) return;
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 255);
    // The top and bottom bars take the full width and the side bars only the picture's rows, so no
    // two overlap. The bars are drawn before the clip is pushed, since it would cut them away.
    SDL_Rect bars[4] = {{0, 0, m_width, a.y},
                        {0, a.y + a.h, m_width, m_height - a.y - a.h},
                        {0, a.y, a.x, a.h},
                        {a.x + a.w, a.y, m_width - a.x - a.w, a.h}};
    for (const SDL_Rect& b : bars)
        if (b.w > 0 && b.h > 0) SDL_RenderFillRect(m_renderer, &b);
    // Every clip of the frame lies inside this one.
    m_clips.push_back({float(a.x), float(a.y), float(a.x + a.w), float(a.y + a.h)});
    m_letterboxClip = true;
    ApplyClip();
}

void Renderer::EndLetterbox() {
    // Pops only if BeginLetterbox pushed, which it does not when the picture fills the output.
    // Pushes and pops in between must balance, or another clip would be removed.
    if (m_letterboxClip && !m_clips.empty()) m_clips.pop_back();
    m_letterboxClip = false;
    ApplyClip();
}

void Renderer::Present() { SDL_RenderPresent(m_renderer); }

bool Renderer::ReadPixels(std::vector<uint32_t>& out) {
    // Rows come top first here, unlike those of RenderSubtree. While a target is active its size
    // is in m_width and m_height, and its pixels are the ones read.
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
    // The surface borrows the memory of px and does not copy it, so px has to live until the
    // surface is freed.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(px.data(), m_width, m_height, 32, m_width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    if (!ok) Log("screenshot: cannot write " + path + ": " + IMG_GetError());
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
