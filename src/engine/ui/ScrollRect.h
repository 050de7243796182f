// A scrolling view: drags, the wheel and inertia move a content object inside a viewport
// (usually masked with a RectMask), clamped to the content's edges.
#pragma once

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Math.h"

namespace engine {

class Object;

class ScrollRect : public Component {
public:
    static void Register();
    unsigned PointerEvents() const override {
        return PointerEventType::PotentialDrag | PointerEventType::BeginDrag | PointerEventType::Drag |
               PointerEventType::EndDrag | PointerEventType::Scroll;
    }
    // Public so that list entries can hand their drags on with the same event data.
    void OnPointer(PointerEventType type, const PointerEvent& e) override;
    // Inertia and clamping, after the frame's Updates (content may have been resized).
    void LateUpdate(float dt) override;
    void OnDisable() override {
        m_dragging = false;
        m_velocity = {0, 0};
    }

    // 0..1 per axis: x 0 = left edge shown, 1 = right edge; y 0 = bottom edge shown, 1 = top.
    // An axis whose content fits in the viewport reads 0 (x) or 1 (y) and ignores sets.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 p);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vec2 Velocity() const { return m_velocity; }
    void StopMovement() { m_velocity = {0, 0}; }
    bool Dragging() const { return m_dragging; }

    Object* m_content = nullptr;
    Object* m_viewport = nullptr;  // default: this object
    bool m_horizontal = false;
    bool m_vertical = true;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;  // fraction of the speed kept after one second
    float m_scrollSensitivity = 40;     // design units per wheel step

private:
    Vec2 m_velocity;          // state: units per second in the content's parent space
    bool m_dragging = false;  // state
    struct Bounds {
        float minX, minY, maxX, maxY;
    };
    Object* Viewport() const;
    bool Geometry(Bounds& view, Bounds& content) const;  // both in the content's parent space
    // The content offset that keeps it inside the view, per enabled axis.
    Vec2 ClampOffset(const Bounds& view, const Bounds& content) const;
    Vec2 WorldToParentVector(Vec2 v) const;
    void MoveContentTo(Vec2 localPos);
    int m_pointerId = 0;
    Vec2 m_dragStartContent, m_dragStartPointer;  // parent space
    Vec2 m_prevContent;
    bool m_havePrev = false;
};

}  // namespace engine
