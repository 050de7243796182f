/*
 * Draws a sprite or a plain coloured rectangle, and tells whether it hides everything behind it.
 * Draw fetches the raster from the sprite cache and remembers its address and width bucket;
 * CoversScreen relies on what the last Draw left there. OnDisable clears that memory, so the next
 * Draw asks the cache again.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/Sprites.h"

namespace engine {

void Image::Draw(Renderer& r) {
    Object* o = GetObject();
    Affine xf = o->WorldTransform();
    Rect local = o->LocalRect();
    if (m_sprite.empty()) {
        m_current.reset();
        r.FillRect(xf, local, DrawColor());
        return;
    }
    Engine* e = Engine::Current();
    if (!e) return;
    Vec2 px = r.PixelSize(xf, local);
    // The same picture at the same raster size as last frame needs no look-up.
    int bucket = SpriteCache::BucketWidth(px.x);
    if (!m_current || bucket != m_currentBucket || m_sprite != m_currentAddress) {
        auto sp = e->Sprites().Get(m_sprite, px.x, px.y);
        if (!sp) {
            // With no raster available, a changed address drops the old picture and draws nothing,
            // while an unchanged one keeps drawing the raster it has.
            if (m_sprite != m_currentAddress) m_current.reset();
            if (!m_current) return;
        } else {
            m_current = sp;
            // Keep asking while a better-sized raster is on its way.
            m_currentBucket = e->Sprites().IsExact(m_sprite, px.x) ? bucket : -1;
            m_currentAddress = m_sprite;
        }
    }
    if (m_preserveAspect && m_current->naturalSize.x > 0 && m_current->naturalSize.y > 0 && local.w > 0 &&
        local.h > 0) {
        // Fits the picture inside the rectangle and centres it. A 200 x 100 picture in a 100 x 100
        // rectangle has aspect 2, so it becomes 100 x 50 with 25 free above and below.
        float aspect = m_current->naturalSize.x / m_current->naturalSize.y;
        float w = local.w, h = local.h;
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        local = {local.x + (local.w - w) / 2, local.y + (local.h - h) / 2, w, h};
    }
    r.DrawTexture(m_current->texture, nullptr, xf, local, DrawColor(), m_current->opaque);
}

bool Image::CoversScreen(const Renderer& r) const {
    // Only a picture drawn last frame at its own opaque raster counts; a plain colour rectangle
    // counts when fully opaque.
    if (DrawColor().a < 1.0f || m_preserveAspect) return false;
    // A changed address means the raster held is not the picture about to be drawn.
    if (!m_sprite.empty() && (!m_current || !m_current->opaque || m_sprite != m_currentAddress)) return false;
    Object* o = GetObject();
    Affine xf = o->WorldTransform();
    // The corner test below holds only for an upright, unmirrored rectangle, so rotation, skew and
    // negative scale are ruled out.
    if (std::fabs(xf.b) > 1e-5f || std::fabs(xf.c) > 1e-5f || xf.a <= 0 || xf.d <= 0) return false;
    Rect lr = o->LocalRect();
    Vec2 p0 = r.WorldToPixel(xf.Apply({lr.x, lr.y + lr.h}));  // top-left
    Vec2 p1 = r.WorldToPixel(xf.Apply({lr.x + lr.w, lr.y}));  // bottom-right
    Renderer::PixelRect a = r.VisibleArea();                  // the letterbox's bars are painted anyway
    // Half a pixel of slack absorbs rounding: for a right edge at 1920, 1919.6 passes and 1919.4
    // does not.
    return p0.x <= a.x + 0.5f && p0.y <= a.y + 0.5f && p1.x >= a.x + a.w - 0.5f && p1.y >= a.y + a.h - 0.5f;
}

void Image::OnDisable() {
    m_current.reset();
    m_currentAddress.clear();
    m_currentBucket = -1;
}

void Image::SetNativeSize() {
    Engine* e = Engine::Current();
    if (!e) return;
    // Tried once only; while the size is unknown the rectangle stays as it is and the caller has
    // to ask again.
    if (auto n = e->Sprites().NaturalSize(m_sprite)) GetObject()->SetSize(*n);
}

void Image::Register() {
    Registry::Get()
        .Register<Image>("Image")
        .Field("sprite", &Image::m_sprite)
        .Field("color", &Image::m_color)
        .Field("raycastTarget", &Image::m_raycastTarget)
        .Field("preserveAspect", &Image::m_preserveAspect)
        .Op("SetNativeSize", &Image::SetNativeSize);
}

// Has no fields: the mask works through ClipsChildren alone.
void RectMask::Register() { Registry::Get().Register<RectMask>("RectMask"); }

}  // namespace engine
