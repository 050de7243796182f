/*
 * Moves a content object behind a viewport in answer to drags, wheel steps, inertia and direct
 * position requests. Each of these works out a wanted local position and passes it to
 * MoveContentTo, which writes it, measures both rectangles through Geometry and corrects it by
 * ClampOffset. A drag only sets positions; LateUpdate derives the speed from how far the content
 * really moved, and that speed carries on after the drag.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Registry.h"

namespace engine {

namespace {
// Transform from an object's local space to its parent's space, or to world space for roots.
Affine ParentWorld(const Object& content) { return content.Parent() ? content.Parent()->WorldTransform() : Affine{}; }

void Grow(float (&b)[4], Vec2 p) {
    b[0] = std::min(b[0], p.x), b[1] = std::min(b[1], p.y);
    b[2] = std::max(b[2], p.x), b[3] = std::max(b[3], p.y);
}
}  // namespace

Object* ScrollRect::Viewport() const { return m_viewport ? m_viewport : GetObject(); }

// False leaves both outputs untouched: the content is null or destroyed, or its parent's transform
// has no inverse, as with a zero scale. Callers must check it before using the boxes.
bool ScrollRect::Geometry(Bounds& view, Bounds& content) const {
    Object* vp = Viewport();
    if (!m_content || !vp || m_content->IsDestroyed()) return false;
    auto inv = ParentWorld(*m_content).Inverse();
    if (!inv) return false;
    Affine toParent = *inv * vp->WorldTransform();
    Affine contentXf = m_content->LocalTransform();
    Rect vr = vp->LocalRect(), cr = m_content->LocalRect();
    // Inside-out boxes, so the first corner sets all four limits. All corners are needed, since
    // rotation can make any of them the outermost.
    float v[4] = {1e30f, 1e30f, -1e30f, -1e30f}, c[4] = {1e30f, 1e30f, -1e30f, -1e30f};
    for (Vec2 corner :
         {Vec2{vr.x, vr.y}, Vec2{vr.x + vr.w, vr.y}, Vec2{vr.x, vr.y + vr.h}, Vec2{vr.x + vr.w, vr.y + vr.h}})
        Grow(v, toParent.Apply(corner));
    for (Vec2 corner :
         {Vec2{cr.x, cr.y}, Vec2{cr.x + cr.w, cr.y}, Vec2{cr.x, cr.y + cr.h}, Vec2{cr.x + cr.w, cr.y + cr.h}})
        Grow(c, contentXf.Apply(corner));
    view = {v[0], v[1], v[2], v[3]};
    content = {c[0], c[1], c[2], c[3]};
    return true;
}

// Y grows upwards, so maxY is the top edge. With a view of 0..100 and content at -150..50 on x,
// the right edge falls 50 short and d.x is 50, which puts the content at -100..100. A disabled
// axis keeps an offset of 0.
Vec2 ScrollRect::ClampOffset(const Bounds& view, const Bounds& c) const {
    Vec2 d{0, 0};
    if (m_horizontal) {
        // Content narrower than the view sits at its left edge.
        if (c.maxX - c.minX <= view.maxX - view.minX || c.minX > view.minX) d.x = view.minX - c.minX;
        else if (c.maxX < view.maxX) d.x = view.maxX - c.maxX;
    }
    if (m_vertical) {
        // Content shorter than the view sits at its top edge.
        if (c.maxY - c.minY <= view.maxY - view.minY || c.maxY < view.maxY) d.y = view.maxY - c.maxY;
        else if (c.minY > view.minY) d.y = view.minY - c.minY;
    }
    return d;
}

Vec2 ScrollRect::WorldToParentVector(Vec2 v) const {
    auto inv = ParentWorld(*m_content).Inverse();
    return inv ? inv->ApplyVector(v) : v;
}

// The position has to be written before measuring, because Geometry reads it back through the
// content's local transform. When Geometry fails, the unclamped position stays.
void ScrollRect::MoveContentTo(Vec2 pos) {
    Vec2 cur = m_content->LocalPosition();
    if (!m_horizontal) pos.x = cur.x;
    if (!m_vertical) pos.y = cur.y;
    m_content->SetLocalPosition(pos);
    Bounds view, content;
    if (Geometry(view, content)) m_content->SetLocalPosition(pos + ClampOffset(view, content));
}

// With a view of 0..100 and content at -50..150, extraW is 100 and x is 50 / 100 = 0.5. The clamp
// covers content that lies past its limits when asked.
Vec2 ScrollRect::NormalizedPosition() const {
    Bounds view, c;
    if (!Geometry(view, c)) return {0, 1};
    Vec2 n{0, 1};
    float extraW = (c.maxX - c.minX) - (view.maxX - view.minX);
    float extraH = (c.maxY - c.minY) - (view.maxY - view.minY);
    if (extraW > 0) n.x = std::clamp((view.minX - c.minX) / extraW, 0.f, 1.f);
    if (extraH > 0) n.y = std::clamp((view.minY - c.minY) / extraH, 0.f, 1.f);
    return n;
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
    Bounds view, c;
    if (!Geometry(view, c)) return;
    Vec2 pos = m_content->LocalPosition();
    float extraW = (c.maxX - c.minX) - (view.maxX - view.minX);
    float extraH = (c.maxY - c.minY) - (view.maxY - view.minY);
    // Finds where the content's low edge must be and moves by the difference. With a view of
    // 0..100, content at -50..150 and n.x = 0.25 the edge belongs at -25, so pos.x grows by 25.
    if (m_horizontal && extraW > 0) pos.x += (view.minX - std::clamp(n.x, 0.f, 1.f) * extraW) - c.minX;
    if (m_vertical && extraH > 0) pos.y += (view.minY - std::clamp(n.y, 0.f, 1.f) * extraH) - c.minY;
    m_velocity = {0, 0};
    MoveContentTo(pos);
    // A jump is not a fling.
    m_prevContent = m_content->LocalPosition();
}

// The other axis is read and written back to keep its place, but the speed is cleared on both.
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }

void ScrollRect::OnPointer(PointerEventType type, const PointerEvent& e) {
    if (!m_content || m_content->IsDestroyed()) return;
    switch (type) {
    case PointerEventType::PotentialDrag:
        // Touching a moving list stops it.
        if (!m_dragging) m_velocity = {0, 0};
        break;
    case PointerEventType::BeginDrag:
        if (m_dragging) break;  // a second finger does not take over
        m_dragging = true;
        m_pointerId = e.pointerId;
        m_velocity = {0, 0};
        m_dragStartContent = m_content->LocalPosition();
        // Kept in the same space as the content's position, so pointer differences can be added to
        // it directly.
        m_dragStartPointer = WorldToParentVector(e.position);
        m_prevContent = m_dragStartContent;
        m_havePrev = true;
        break;
    case PointerEventType::Drag:
        if (!m_dragging || e.pointerId != m_pointerId) break;
        // Measured from the start of the drag, not from the last event, so what the clamp cuts off
        // does not add up: the content follows again once the pointer is back in range.
        MoveContentTo(m_dragStartContent + (WorldToParentVector(e.position) - m_dragStartPointer));
        break;
    case PointerEventType::EndDrag:
        if (!m_dragging || e.pointerId != m_pointerId) break;
        m_dragging = false;
        // With inertia the speed last smoothed by LateUpdate stays and becomes the fling.
        if (!m_inertia) m_velocity = {0, 0};
        break;
    case PointerEventType::Scroll: {
        if (m_dragging) break;
        // Away from the user goes towards the start: the top, or the left when only sideways.
        float step = e.scrollDelta * m_scrollSensitivity;
        Vec2 pos = m_content->LocalPosition();
        if (m_vertical) pos.y -= step;
        else if (m_horizontal) pos.x += step;
        m_velocity = {0, 0};
        MoveContentTo(pos);
        m_prevContent = m_content->LocalPosition();
        break;
    }
    default: break;
    }
}

void ScrollRect::LateUpdate(float dt) {
    if (!m_content || m_content->IsDestroyed()) return;
    Vec2 pos = m_content->LocalPosition();
    if (!m_dragging && m_inertia && (m_velocity.x != 0 || m_velocity.y != 0) && dt > 0) {
        Vec2 target = pos + m_velocity * dt;
        // The rate is per second, so the power makes the slowdown independent of the frame rate:
        // 0.135 over half a second keeps about 0.37 of the speed.
        float keep = std::pow(std::clamp(m_decelerationRate, 0.f, 1.f), dt);
        m_velocity = m_velocity * keep;
        MoveContentTo(target);
        // A gap to the target means MoveContentTo changed the move, by clamping or because the
        // axis is disabled; that axis then loses its speed.
        Vec2 now = m_content->LocalPosition();
        // Stopped by an edge, or too slow to see.
        if (std::fabs(now.x - target.x) > 1e-3f || std::fabs(m_velocity.x) < 1) m_velocity.x = 0;
        if (std::fabs(now.y - target.y) > 1e-3f || std::fabs(m_velocity.y) < 1) m_velocity.y = 0;
    } else {
        // Code may have moved or resized the content.
        MoveContentTo(pos);
    }
    Vec2 now = m_content->LocalPosition();
    if (m_dragging && dt > 0) {
        // Smoothed so that one uneven frame does not decide the fling.
        Vec2 frameVelocity = (now - (m_havePrev ? m_prevContent : now)) / dt;
        // At a dt of 0.02 a fifth of the difference is taken; from 0.1 on the new speed replaces
        // the old one.
        float k = std::min(1.f, dt * 10);
        m_velocity = m_velocity + (frameVelocity - m_velocity) * k;
    }
    m_prevContent = now;
    m_havePrev = true;
}

void ScrollRect::Register() {
    Registry::Get()
        .Register<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::m_content)
        .Field("viewport", &ScrollRect::m_viewport)
        .Field("horizontal", &ScrollRect::m_horizontal)
        .Field("vertical", &ScrollRect::m_vertical)
        .Field("inertia", &ScrollRect::m_inertia)
        .Field("decelerationRate", &ScrollRect::m_decelerationRate)
        .Field("scrollSensitivity", &ScrollRect::m_scrollSensitivity)
        .State("velocity", &ScrollRect::m_velocity)
        .State("dragging", &ScrollRect::m_dragging);
}

}  // namespace engine
