/*
 * Drives two doors with one value, m_open, so at most one is open. Tap 0 toggles the upper door
 * and tap 1 works the lower one; each depends on its own flags. Every entry starts with both
 * closed.
 */
#include "game/rooms/BG047.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG047::StartDraw() {
    RoomView::StartDraw();
    m_open = 0;
    SetActive(m_up, false);
    SetActive(m_down, false);
    SetActive(m_downItem, !IsFlag(F::FLAG_ID_BG047_ITEM));
}

void BG047::OnClick(int no) {
    if (no == 1) {
        if (!IsClear()) return;
        const bool taken = IsFlag(F::FLAG_ID_BG047_ITEM);
        if (m_open != 2) {
            // Once the card is taken, the lower door can still be closed but not opened again.
            if (taken) return;
            m_open = 2;
            PlaySe(GLOBAL_SE_REIZOUKO_OPEN_NO);
            // Hiding the upper door here is what closes it when the player goes straight from one
            // to the other.
            SetActive(m_up, false);
            SetActive(m_down, true);
        } else if (!taken) {
            TakeCard(F::FLAG_ID_BG047_ITEM, m_downItem);
            OkSe();
        } else {
            // This is the third tap, after one that opened the door and one that took the card.
            m_open = 0;
            PlaySe(GLOBAL_SE_REIZOUKO_CLOSE_NO);
            SetActive(m_down, false);
        }
    } else if (no == 0) {
        // This flag stops the upper door from reacting, for closing as well as opening.
        if (IsFlag(F::FLAG_ID_BG030_CLEAR)) return;
        if (m_open != 1) {
            m_open = 1;
            PlaySe(GLOBAL_SE_REIZOUKO_OPEN_NO);
            SetActive(m_down, false);
            SetActive(m_up, true);
        } else {
            m_open = 0;
            PlaySe(GLOBAL_SE_REIZOUKO_CLOSE_NO);
            SetActive(m_up, false);
        }
    }
}

void BG047::Register() {
    engine::Registry::Get()
        .Register<BG047>("BG047")
        .Base("RoomView")
        .Field("up", &BG047::m_up)
        .Field("down", &BG047::m_down)
        .Field("downItem", &BG047::m_downItem)
        .State("m_open", &BG047::m_open);
}
