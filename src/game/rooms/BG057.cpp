/*
 * Opens the cabinet after a short wait on entry, then handles the remote's slot. StartDraw reads
 * the flags to choose between the open door and the opening sequence, which Update runs. OnClick
 * keeps slot 1 for itself and passes other numbers to RoomView.
 */
#include "game/rooms/BG057.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG057::StartDraw() {
    RoomView::StartDraw();
    m_phase = 0;
    SetActive(m_item, false);
    SetActive(m_door, false);
    if (IsFlag(F::FLAG_ID_BG056_OPEN)) SetDrawObject(m_door);
    else if (IsFlag(F::FLAG_ID_BG056_SET_ITEM)) m_phase = 1;
}

void BG057::Update(float dt) {
    if (m_phase == 1) {
        // The first Update only resets the timer, so its dt isn't counted towards the delay.
        m_phase = 2;
        m_timer = 0;
    } else if (m_phase == 2) {
        m_timer += dt;
        // At exactly 0.5 the door still waits; the steps below run once, since m_phase then
        // returns to 0.
        if (!Passed(m_timer, OPEN_DELAY)) return;
        PlaySe(GLOBAL_SE_TANA_OPEN_NO);
        SetDrawObject(m_door);
        if (m_bg025) m_bg025->NumberReset();
        SetFlag(F::FLAG_ID_BG056_OPEN);
        m_phase = 0;
        Block(false);
        StartSaveData();
        // The script starts only while its own flag is unset.
        if (!IsFlag(F::FLAG_ID_SCRIPT_004) && m_scene) m_scene->StartScript(4);
    }
}

void BG057::OnClick(int no) {
    if (no != 1) {
        RoomView::OnClick(no);
        return;
    }
    // The remote's slot works whatever item is selected.
    if (!IsFlag(F::FLAG_ID_BG031_RIGHT_ITEM2) || IsFlag(F::FLAG_ID_BG057_ITEM)) return;
    // The first tap shows the remote in the slot; the second uses it up and takes the card.
    // Leaving in between hides it again, as StartDraw switches m_item off.
    if (m_item && !m_item->ActiveSelf()) {
        SetActive(m_item, true);
    } else {
        TakeItem(ItemListHost::ITEM_ID_REMOCON);
        TakeCard(F::FLAG_ID_BG057_ITEM, m_item);
    }
    OkSe();
}

void BG057::Register() {
    engine::Registry::Get()
        .Register<BG057>("BG057")
        .Base("RoomView")
        .Field("bg025", &BG057::m_bg025)
        .Field("door", &BG057::m_door)
        .Field("item", &BG057::m_item);
}
