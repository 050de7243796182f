/*
 * Runs the use of an item as a small state machine in m_phase. OnClick accepts the item only in
 * phase 0 and blocks taps; Update then starts the animation (1), waits for its end (2) and may
 * wait again before changing view (3). The set flag is written only after the animation, and
 * m_phase is back at 0 when the run ends.
 */
#include "game/rooms/ItemPlacement.h"

#include "engine/Registry.h"

void ItemPlacement::StartDraw() {
    RoomView::StartDraw();
    // Keeping the phase works only in a view without compartments, since RoomView's
    // DrawCompartments clears it otherwise.
    if (!m_keepPhaseOnDraw) m_phase = 0;
    if (IsFlag(m_setFlag)) SetDrawObject(m_placed);
}

void ItemPlacement::OnClick() {
    if (m_phase != 0) return;
    // The first test keeps an unset item of -1 from matching, whatever SelectedItem() returns.
    if (m_item >= 0 && SelectedItem() == m_item) {
        PlaySe(m_tapSe);
        m_phase = 1;
        m_tapFrame = true;
        Block(true);
    } else if (m_hint > 0 && (m_hintAlways || !IsFlag(m_setFlag))) {
        PlaySe(m_hintSe);
        ShowHint(m_hint);
    }
}

void ItemPlacement::Update(float dt) {
    if (m_tapFrame) {
        m_tapFrame = false;
        return;
    }
    switch (m_phase) {
    case 1:
        PlaySe(m_animSe);
        AnimTrigger("Start");
        // This test and its opposite in phase 2 use the item up once per run.
        if (!m_takeAtEnd) TakeItem(m_item);
        m_phase = 2;
        break;
    case 2:
        if (!AnimFinished()) break;
        if (m_takeAtEnd) TakeItem(m_item);
        if (m_moveTo > 0) {
            if (m_moveWait > 0) {
                m_timer = 0;
                m_phase = 3;
                break;
            }
            // Taps stay blocked: the next view unblocks them when its own action ends.
            SetFlag(m_setFlag);
            // Cleared before leaving: with m_keepPhaseOnDraw a leftover phase would survive the
            // next entry and OnClick would refuse taps.
            m_phase = 0;
            ChangeBG(m_moveTo);
            break;
        }
        Block(false);
        if (m_resetView) m_resetView->NumberReset();
        SetFlag(m_setFlag);
        StartSaveData();
        m_phase = 0;
        break;
    case 3:
        m_timer += dt;
        if (!Passed(m_timer, m_moveWait)) break;
        SetFlag(m_setFlag);
        m_phase = 0;
        ChangeBG(m_moveTo);
        break;
    default: break;
    }
}

void ItemPlacement::Register() {
    engine::Registry::Get()
        .Register<ItemPlacement>("ItemPlacement")
        .Base("RoomView")
        .Field("item", &ItemPlacement::m_item)
        .Field("setFlag", &ItemPlacement::m_setFlag)
        .Field("tapSe", &ItemPlacement::m_tapSe)
        .Field("animSe", &ItemPlacement::m_animSe)
        .Field("hint", &ItemPlacement::m_hint)
        .Field("hintSe", &ItemPlacement::m_hintSe)
        .Field("hintAlways", &ItemPlacement::m_hintAlways)
        .Field("moveTo", &ItemPlacement::m_moveTo)
        .Field("moveWait", &ItemPlacement::m_moveWait)
        .Field("takeAtEnd", &ItemPlacement::m_takeAtEnd)
        .Field("keepPhaseOnDraw", &ItemPlacement::m_keepPhaseOnDraw);
}
