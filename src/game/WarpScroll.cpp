#include "game/WarpScroll.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/ScrollRect.h"

void WarpScroll::Update(float) {
    if (m_posReset != 1) return;
    if (auto* scroll = GetObject()->GetComponent<engine::ScrollRect>()) scroll->SetVerticalNormalizedPosition(0);
    m_posReset = 0;
}

void WarpScroll::Register() {
    engine::Registry::Get()
        .Register<WarpScroll>("WarpScroll")
        .State("m_posReset", &WarpScroll::m_posReset)
        .Op("PosReset", &WarpScroll::PosReset);
}
