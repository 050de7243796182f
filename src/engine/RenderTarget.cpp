/*
 * Draws a branch of the world, or all of it, into a temporary SDL texture and copies the pixels
 * back to memory. The component works out the area from its object's rectangle and hands over to
 * RenderSubtree, which switches the renderer to the texture, walks the objects, reads the result
 * and switches back. Reading has to come before EndTarget, because SDL reads from whichever target
 * is current. Clips go in pairs: pushed after an object's own drawing, popped after its children.
 */
#include "engine/RenderTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace engine {

namespace {

bool Skipped(const Object& o, const std::vector<Object*>& skip) {
    return std::find(skip.begin(), skip.end(), &o) != skip.end();
}

// The clip is pushed after the loop, so an object's mask cuts its children but not its own
// graphics. A true result obliges the caller to call PopClip once the children are done.
bool DrawOwn(Renderer& r, const Object& o) {
    bool clip = false;
    for (auto& c : o.Components()) {
        if (!c->Enabled()) continue;
        if (c->Draws()) static_cast<Graphic*>(c.get())->Draw(r);
        if (c->ClipsChildren()) clip = true;
    }
    if (clip) r.PushClip(o.WorldTransform(), o.LocalRect());
    return clip;
}

void DrawTree(Renderer& r, const Object& o, const std::vector<Object*>& skip) {
    if (!o.ActiveSelf() || Skipped(o, skip)) return;
    bool clip = DrawOwn(r, o);
    for (auto& ch : o.Children()) DrawTree(r, *ch, skip);
    if (clip) r.PopClip();
}

Uint8 Byte(float f) { return Uint8(f <= 0 ? 0 : f >= 1 ? 255 : int(f * 255 + 0.5f)); }

}  // namespace

bool RenderSubtree(Renderer& r, const Object* root, const std::vector<Object*>& skip, const Rect& area, int w, int h,
                   Color background, std::vector<uint32_t>& out) {
    if (w <= 0 || h <= 0 || area.h <= 0) return false;
    SDL_Texture* target = SDL_CreateTexture(r.Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) {
        Log(std::string("render target: cannot create a texture: ") + SDL_GetError());
        return false;
    }
    bool ok = r.BeginTarget(target, w, h, area.h / 2, {area.x + area.w / 2, area.y + area.h / 2});
    if (ok) {
        SDL_SetRenderDrawColor(r.Sdl(), Byte(background.r), Byte(background.g), Byte(background.b), Byte(background.a));
        SDL_RenderClear(r.Sdl());
        if (root) {
            DrawTree(r, *root, skip);
        } else if (World* world = World::Current()) {
            // One entry per entered object, so leaving it pops a clip only if entering pushed one.
            // This relies on the visitor making no leave call where the enter call returned false.
            std::vector<bool> clipped;
            world->VisitDrawOrder(
                [&](Object& o) {
                    if (Skipped(o, skip)) return false;
                    clipped.push_back(DrawOwn(r, o));
                    return true;
                },
                [&](Object&) {
                    if (clipped.back()) r.PopClip();
                    clipped.pop_back();
                });
        }
        std::vector<uint32_t> top(size_t(w) * h);
        ok = SDL_RenderReadPixels(r.Sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4) == 0;
        if (!ok) Log(std::string("render target: cannot read the pixels: ") + SDL_GetError());
        r.EndTarget();
        if (ok) {
            out.resize(top.size());
            // SDL delivers the top row first, so the rows are turned over: with h = 3, row 0 lands
            // in row 2.
            for (int y = 0; y < h; ++y) std::memcpy(&out[size_t(h - 1 - y) * w], &top[size_t(y) * w], size_t(w) * 4);
        }
    }
    // The renderer's cache of rotated pictures is keyed by texture address, which may be handed
    // out again after the destroy.
    r.ForgetTexture(target);
    SDL_DestroyTexture(target);
    return ok;
}

bool RenderTexture::Render(std::vector<uint32_t>& out) const {
    Renderer* r = Renderer::Current();
    const Object* o = GetObject();
    if (!r || !o) return false;
    // The object's rectangle in world units (no rotation expected).
    Affine xf = o->WorldTransform();
    Rect local = o->LocalRect();
    // A mirrored object can swap the two corners, hence min and abs: (10, 5) and (4, 9) give x 4,
    // y 5, width 6, height 4.
    Vec2 a = xf.Apply({local.x, local.y}), b = xf.Apply({local.x + local.w, local.y + local.h});
    Rect area{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    return RenderSubtree(*r, m_source, m_skip, area, m_pixelWidth, m_pixelHeight, m_background, out);
}

void RenderTexture::Register() {
    Registry::Get()
        .Register<RenderTexture>("RenderTexture")
        .Field("source", &RenderTexture::m_source)
        .Field("skip", &RenderTexture::m_skip)
        .Field("pixelWidth", &RenderTexture::m_pixelWidth)
        .Field("pixelHeight", &RenderTexture::m_pixelHeight)
        .Field("background", &RenderTexture::m_background);
}

}  // namespace engine
