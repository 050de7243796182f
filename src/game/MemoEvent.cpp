/*
 * Adds pointer-down to the events the base trigger asks for, and passes each one to m_object after
 * the base has handled it.
 */
#include "game/MemoEvent.h"

#include "engine/Registry.h"

unsigned MemoEvent::PointerEvents() const { return EventTrigger::PointerEvents() | engine::PointerEventType::Down; }

void MemoEvent::OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) {
    EventTrigger::OnPointer(type, e);
    if (type == engine::PointerEventType::Down && m_object) m_object->OnPointerDown(e);
}

void MemoEvent::Register() { engine::Registry::Get().Register<MemoEvent>("MemoEvent").Base("EventTrigger"); }
