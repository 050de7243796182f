/*
 * Routes pointer events on a credits entry: drags and scrolling go to the list, a click goes to
 * the base trigger and then to the listener, and other events except Down go to the base alone.
 */
#include "shell/CreditListTouchEvent.h"

#include "engine/Registry.h"
#include "engine/ui/ScrollRect.h"

using engine::PointerEventType;

namespace {
constexpr unsigned kHandedToList = PointerEventType::PotentialDrag | PointerEventType::BeginDrag |
                                   PointerEventType::Drag | PointerEventType::EndDrag | PointerEventType::Scroll;
}

// Adds the events that OnPointer() handles itself to the base's mask, so they are requested even
// if the base trigger does not ask for them.
unsigned CreditListTouchEvent::PointerEvents() const {
    return EventTrigger::PointerEvents() | kHandedToList | PointerEventType::Down | PointerEventType::Click;
}

void CreditListTouchEvent::OnPointer(PointerEventType type, const engine::PointerEvent& e) {
    if (type == PointerEventType::Down) return;
    if (engine::Has(kHandedToList, type)) {
        if (m_mainScroll) m_mainScroll->OnPointer(type, e);
        return;
    }
    if (type == PointerEventType::Click) {
        // The base's own click handling runs first, and the listener is then told which entry was
        // hit through m_no.
        EventTrigger::OnPointer(type, e);
        if (m_scene) m_scene->OnLinkClick(m_no);
        return;
    }
    EventTrigger::OnPointer(type, e);
}

void CreditListTouchEvent::Register() {
    engine::Registry::Get()
        .Register<CreditListTouchEvent>("CreditListTouchEvent")
        .Base("EventTrigger")
        .Field("no", &CreditListTouchEvent::m_no)
        .Field("mainScroll", &CreditListTouchEvent::m_mainScroll);
}
