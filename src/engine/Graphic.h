// Base of the components that draw: a colour with alpha and a raycast-target flag.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Renderer;

class Graphic : public Component {
public:
    bool Draws() const override { return true; }
    bool IsRaycastTarget() const override { return m_raycastTarget; }
    virtual void Draw(Renderer& r) = 0;
    // Whether this graphic, drawn now, hides the whole screen (opaque, upright, covering it):
    // nothing drawn before it can be seen.
    virtual bool CoversScreen(const Renderer& r) const { return false; }

    Color m_color = Color::White();
    bool m_raycastTarget = true;
    // A second colour multiplied in at draw time, owned by widgets (a button's press tint), so
    // animating m_color and tinting never overwrite each other.
    Color m_tint = Color::White();
    Color DrawColor() const { return m_color * m_tint; }

    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    void SetAlpha(float a) { m_color.a = a; }
};

}  // namespace engine
