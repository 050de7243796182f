#include "engine/ui/Image.h"

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Sprites.h"

namespace engine {

void Image::Draw(Renderer& r) {
    Object* o = GetObject();
    Affine xf = o->WorldTransform();
    Rect local = o->LocalRect();
    if (m_sprite.empty()) {
        m_current.reset();
        r.FillRect(xf, local, m_color);
        return;
    }
    Engine* e = Engine::Current();
    if (!e) return;
    Vec2 px = r.PixelSize(xf, local);
    m_current = e->Sprites().Get(m_sprite, px.x, px.y);
    if (!m_current) return;
    if (m_preserveAspect && m_current->naturalSize.x > 0 && m_current->naturalSize.y > 0 && local.w > 0 && local.h > 0) {
        float aspect = m_current->naturalSize.x / m_current->naturalSize.y;
        float w = local.w, h = local.h;
        if (w / h > aspect) w = h * aspect;
        else h = w / aspect;
        local = {local.x + (local.w - w) / 2, local.y + (local.h - h) / 2, w, h};
    }
    r.DrawTexture(m_current->texture, nullptr, xf, local, m_color);
}

void Image::SetNativeSize() {
    Engine* e = Engine::Current();
    if (!e) return;
    if (auto n = e->Sprites().NaturalSize(m_sprite)) GetObject()->SetSize(*n);
}

}  // namespace engine
