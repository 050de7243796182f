/*
 * Update carries out a pending PosReset and then sets the sign from MoreBelow, in that order, so
 * the sign matches the new position in the same frame.
 */
#include "game/WarpScroll.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/ScrollRect.h"

bool WarpScroll::MoreBelow() const {
    auto* scroll = GetObject()->GetComponent<engine::ScrollRect>();
    if (!scroll || !scroll->m_content) return false;
    // The half unit ignores rounding: content 400.3 high in a view of 400 counts as fitting.
    // Without a viewport the scroll object itself is measured.
    const engine::Object* view = scroll->m_viewport ? scroll->m_viewport : GetObject();
    // A list that fits reads 1 (its top shown); one that is taller reads 0 at its lower end.
    return scroll->m_content->Size().y > view->Size().y + 0.5f && scroll->VerticalNormalizedPosition() > 0.01f;
}

void WarpScroll::Update(float) {
    if (m_posReset == 1) {
        if (auto* scroll = GetObject()->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
        m_posReset = 0;
    }
    if (m_moreBelow) m_moreBelow->SetActive(MoreBelow());
}

void WarpScroll::Register() {
    engine::Registry::Get()
        .Register<WarpScroll>("WarpScroll")
        .Field("moreBelow", &WarpScroll::m_moreBelow)
        .State("m_posReset", &WarpScroll::m_posReset)
        .Op("PosReset", &WarpScroll::PosReset);
}
