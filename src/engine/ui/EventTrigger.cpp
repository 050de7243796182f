/*
 * Passes pointer events to bindings from scene files and to callbacks added in code. PointerEvents
 * reports which types currently have a taker, and OnPointer records the event and runs the takers,
 * bindings first.
 */
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {

namespace {
// PointerEvents walks this list, so a type left out would not be reported for its bindings.
constexpr PointerEventType kAll[] = {
    PointerEventType::Down,      PointerEventType::Up,   PointerEventType::Click,   PointerEventType::PotentialDrag,
    PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag, PointerEventType::Scroll,
};
}  // namespace

const std::vector<Binding>* EventTrigger::BindingsFor(PointerEventType type) const {
    switch (type) {
    case PointerEventType::Down: return &m_pointerDown;
    case PointerEventType::Up: return &m_pointerUp;
    case PointerEventType::Click: return &m_pointerClick;
    case PointerEventType::PotentialDrag: return &m_initializePotentialDrag;
    case PointerEventType::BeginDrag: return &m_beginDrag;
    case PointerEventType::Drag: return &m_drag;
    case PointerEventType::EndDrag: return &m_endDrag;
    case PointerEventType::Scroll: return &m_scroll;
    }
    // Reached for a value that is not one of the cases, such as several types combined; both
    // callers check for null.
    return nullptr;
}

// Worked out afresh on each call, so adding or removing a listener shows in the next answer.
unsigned EventTrigger::PointerEvents() const {
    unsigned mask = 0;
    for (PointerEventType t : kAll)
        if (const auto* b = BindingsFor(t); b && !b->empty()) mask |= unsigned(t);
    for (const Listener& l : m_listeners) mask |= unsigned(l.type);
    return mask;
}

void EventTrigger::OnPointer(PointerEventType type, const PointerEvent& e) {
    // Recorded before any handler runs, so a handler that reads this state sees the current event.
    m_lastPointerId = e.pointerId;
    m_lastPosition = e.position;
    ++m_eventCount;
    // A handler may destroy this object or change the lists: run copies.
    if (const auto* b = BindingsFor(type)) {
        auto bindings = *b;
        for (const Binding& binding : bindings) binding.Invoke();
    }
    // Gathered after the bindings ran, so listeners they added are included. A callback removed by
    // an earlier callback still runs for this event, because the list is already copied.
    std::vector<Callback> calls;
    for (const Listener& l : m_listeners)
        if (l.type == type) calls.push_back(l.fn);
    for (auto& fn : calls) fn(e);
}

int EventTrigger::AddListener(PointerEventType type, Callback fn) {
    // Ids count up from 1 and are not reused after a removal, so an old id does not remove someone
    // else's listener.
    int id = m_nextId++;
    m_listeners.push_back({id, type, std::move(fn)});
    return id;
}

void EventTrigger::RemoveListener(int id) {
    // An unknown id changes nothing.
    std::erase_if(m_listeners, [id](const Listener& l) { return l.id == id; });
}

void EventTrigger::Register() {
    Registry::Get()
        .Register<EventTrigger>("EventTrigger")
        .Field("pointerDown", &EventTrigger::m_pointerDown)
        .Field("pointerUp", &EventTrigger::m_pointerUp)
        .Field("pointerClick", &EventTrigger::m_pointerClick)
        .Field("beginDrag", &EventTrigger::m_beginDrag)
        .Field("drag", &EventTrigger::m_drag)
        .Field("endDrag", &EventTrigger::m_endDrag)
        .Field("scroll", &EventTrigger::m_scroll)
        .Field("initializePotentialDrag", &EventTrigger::m_initializePotentialDrag)
        .State("lastPointerId", &EventTrigger::m_lastPointerId)
        .State("lastPosition", &EventTrigger::m_lastPosition)
        .State("events", &EventTrigger::m_eventCount);
}

}  // namespace engine
