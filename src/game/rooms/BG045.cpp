/*
 * Runs a small open, take and close cycle on a single tap area, steered by m_open and the card's
 * flag. Each entry starts with the door closed.
 */
#include "game/rooms/BG045.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

void BG045::StartDraw() {
    RoomView::StartDraw();
    m_open = 0;
    SetActive(m_block, false);
    SetActive(m_Item, !IsFlag(GlobalData::FLAG_ID_BG045_ITEM));
}

void BG045::OnClick() {
    // Before the clear the shelf doesn't react at all.
    if (!IsClear()) return;
    const bool taken = IsFlag(GlobalData::FLAG_ID_BG045_ITEM);
    if (m_open != 1) {
        // With the card gone a closed door stays closed. The usual run is three taps: open, take
        // the card, close.
        if (taken) return;
        m_open = 1;
        PlaySe(GLOBAL_SE_TANA_OPEN_NO);
        SetActive(m_block, true);
    } else if (!taken) {
        TakeCard(GlobalData::FLAG_ID_BG045_ITEM, m_Item);
        OkSe();
    } else {
        // The sliding door makes the same sound both ways.
        m_open = 0;
        PlaySe(GLOBAL_SE_TANA_OPEN_NO);
        SetActive(m_block, false);
    }
}

void BG045::Register() {
    engine::Registry::Get()
        .Register<BG045>("BG045")
        .Base("RoomView")
        .Field("block", &BG045::m_block)
        .Field("Item", &BG045::m_Item)
        .State("m_open", &BG045::m_open);
}
