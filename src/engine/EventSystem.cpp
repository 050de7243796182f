/*
 * Turns the frame's pointer samples into events on components. Process keeps one Pointer record
 * per pointer id; a Down sample raycasts and stores the handlers it finds, and later Move and Up
 * samples go to those stored handlers wherever the pointer is by then. Raycast picks the object,
 * FindHandler climbs from it to a component, and Send delivers. The records hold raw pointers
 * between frames, so Forget must be called for an object before it is freed.
 */
#include "engine/EventSystem.h"

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/World.h"

namespace engine {

namespace {
// Starts at the parent, so an object's own clipping component does not limit the object itself.
// With nested clips the point has to lie inside all of them.
bool ClippedByAncestors(const Object& obj, Vec2 world) {
    for (const Object* p = obj.Parent(); p; p = p->Parent())
        for (auto& c : p->Components())
            if (c->ClipsChildren() && c->IsActiveAndEnabled() && !p->ContainsWorldPoint(world)) return true;
    return false;
}
}  // namespace

Object* EventSystem::Raycast(Vec2 world) const {
    Object* hit = nullptr;
    // Later in draw order is on top: keep the last hit.
    m_world.VisitDrawOrder(
        [&](Object& o) {
            for (auto& c : o.Components())
                if (c->IsRaycastTarget() && c->IsActiveAndEnabled() && o.ContainsWorldPoint(world) &&
                    !ClippedByAncestors(o, world)) {
                    hit = &o;
                    break;
                }
            return true;
        },
        nullptr);
    return hit;
}

// Looks at obj itself first and accepts nullptr, so a missed raycast can be passed straight in. A
// disabled handler is passed over and the search goes on upwards.
Component* EventSystem::FindHandler(Object* obj, PointerEventType type) {
    for (Object* o = obj; o; o = o->Parent())
        for (auto& c : o->Components())
            if (Has(c->PointerEvents(), type) && c->IsActiveAndEnabled()) return c.get();
    return nullptr;
}

void EventSystem::Send(Component* handler, PointerEventType type, const PointerEvent& e) {
    if (!handler || !handler->IsActiveAndEnabled()) return;
    // The handler and every other component of its object that handles the event get it, in
    // component order: a button and an event trigger on one object both see the press.
    std::vector<Component*> receivers;
    // The handler is taken even if its mask lacks this type: a drag handler found through Drag
    // alone still gets PotentialDrag and BeginDrag. Collecting first keeps the loop below valid if
    // a callback adds components.
    for (auto& c : handler->GetObject()->Components())
        if (c.get() == handler || Has(c->PointerEvents(), type)) receivers.push_back(c.get());
    for (Component* c : receivers)
        if (c->IsActiveAndEnabled()) c->OnPointer(type, e);
}

// Uses find, not [], so asking about an unknown pointer creates no record.
bool EventSystem::IsPressed(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.pressed;
}

bool EventSystem::IsDragging(int pointerId) const {
    auto it = m_pointers.find(pointerId);
    return it != m_pointers.end() && it->second.dragging;
}

// Matches this one object, not its children. The pressed and dragging flags stay, so the gesture
// runs on and Send ignores the cleared handlers.
void EventSystem::Forget(const Object* obj) {
    for (auto& [id, p] : m_pointers) {
        auto gone = [&](Component* c) { return c && c->GetObject() == obj; };
        if (p.pressObject == obj) p.pressObject = nullptr;
        if (gone(p.downHandler)) p.downHandler = nullptr;
        if (gone(p.upHandler)) p.upHandler = nullptr;
        if (gone(p.clickHandler)) p.clickHandler = nullptr;
        if (gone(p.dragHandler)) p.dragHandler = nullptr;
    }
}

void EventSystem::Process(const Input& input, const Renderer& view) {
    for (const PointerSample& s : input.Samples()) {
        Vec2 world = view.PixelToWorld(s.position);
        Pointer& p = m_pointers[s.pointerId];
        PointerEvent e;
        e.pointerId = s.pointerId;
        e.position = world;
        e.screenPosition = s.position;
        // Taken from the record as it stood before this sample; Down overwrites both fields below.
        e.pressPosition = p.pressWorld;
        e.pressObject = p.pressObject;
        switch (s.kind) {
        case PointerSample::Wheel: {
            e.currentObject = Raycast(world);
            e.scrollDelta = s.wheel;
            // The wheel acts on what is under the pointer now, even during a press.
            Send(FindHandler(e.currentObject, PointerEventType::Scroll), PointerEventType::Scroll, e);
            break;
        }
        case PointerSample::Down: {
            Object* hit = Raycast(world);
            // Drops whatever an earlier press left behind, including one that never got its
            // release.
            p = Pointer{};
            p.pressed = true;
            p.pressWorld = p.lastWorld = world;
            p.pressPixels = s.position;
            p.pressObject = hit;
            e.pressPosition = world;
            e.pressObject = e.currentObject = hit;
            p.downHandler = FindHandler(hit, PointerEventType::Down);
            p.upHandler = FindHandler(hit, PointerEventType::Up);
            p.clickHandler = FindHandler(hit, PointerEventType::Click);
            p.dragHandler = FindHandler(hit, PointerEventType::BeginDrag);
            // A BeginDrag handler anywhere up the chain wins over a nearer component that handles
            // only Drag.
            if (!p.dragHandler) p.dragHandler = FindHandler(hit, PointerEventType::Drag);
            Send(p.downHandler, PointerEventType::Down, e);
            Send(p.dragHandler, PointerEventType::PotentialDrag, e);
            break;
        }
        case PointerSample::Move: {
            if (!p.pressed) {
                p.lastWorld = world;
                break;
            }
            // Measured from the previous sample, not from the press. With a threshold of 10 and
            // moves to 6 and then 12 pixels, the drag begins at 12 and its first delta covers only
            // the second step.
            e.delta = world - p.lastWorld;
            p.lastWorld = world;
            // The distance is in screen pixels from the press point, and exactly the threshold is
            // not yet a drag.
            if (!p.dragging && (s.position - p.pressPixels).Length() > m_dragThresholdPixels) {
                p.dragging = true;
                p.clickHandler = nullptr;  // a drag is never a click
                Send(p.dragHandler, PointerEventType::BeginDrag, e);
            }
            if (p.dragging) Send(p.dragHandler, PointerEventType::Drag, e);
            break;
        }
        case PointerSample::Up:
        case PointerSample::Cancel: {
            if (!p.pressed) break;
            // A release that moved without a move sample (a jump) may still pass the threshold.
            if (!p.dragging && (s.position - p.pressPixels).Length() > m_dragThresholdPixels) {
                p.dragging = true;
                p.clickHandler = nullptr;
                e.delta = world - p.lastWorld;
                Send(p.dragHandler, PointerEventType::BeginDrag, e);
                Send(p.dragHandler, PointerEventType::Drag, e);
            }
            // Cast after the late drag events, so it sees anything their handlers moved.
            e.currentObject = Raycast(world);
            Send(p.upHandler, PointerEventType::Up, e);
            // Compares handlers, not objects: pressing a button's child and releasing on the
            // button itself still clicks, if the child handles no clicks. Cancel sends Up but no
            // Click.
            if (s.kind == PointerSample::Up && p.clickHandler &&
                FindHandler(e.currentObject, PointerEventType::Click) == p.clickHandler)
                Send(p.clickHandler, PointerEventType::Click, e);
            if (p.dragging) Send(p.dragHandler, PointerEventType::EndDrag, e);
            // Comes last, so IsPressed and IsDragging still report the press while the callbacks
            // above run.
            m_pointers.erase(s.pointerId);
            break;
        }
        }
    }
}

}  // namespace engine
