/*
 * Adds a keyboard sequence to the view: OnClick starts it when the keyboard is the selected item,
 * and Update plays it in two phases, leaving all else to RoomView.
 */
#include "game/rooms/BG018.h"

#include "engine/Registry.h"
#include "state/GlobalData.h"

void BG018::OnClick(int no) {
    if (no == 1 && SelectedItem() == ItemListHost::ITEM_ID_KEYBOARD) {
        m_phase = KEYBOARD_PHASE;
        Block(true);
        OkSe();
        return;
    }
    RoomView::OnClick(no);
}

void BG018::Update(float dt) {
    // The base Update does not run during these phases, and taps stay blocked until the second
    // ends.
    if (m_phase == KEYBOARD_PHASE) {
        AnimTrigger("Start");
        TakeItem(ItemListHost::ITEM_ID_KEYBOARD);
        m_phase = KEYBOARD_PHASE + 1;
    } else if (m_phase == KEYBOARD_PHASE + 1) {
        // The flag and the save wait for the animation; without an animator this passes at once.
        if (!AnimFinished()) return;
        SetFlag(GlobalData::FLAG_ID_BG018_SET_ITEM);
        m_phase = 0;
        Block(false);
        StartSaveData();
    } else {
        RoomView::Update(dt);
    }
}

void BG018::Register() {
    engine::Registry::Get()
        .Register<BG018>("BG018")
        .Base("RoomView")
        .Field("left", &BG018::m_left)
        .Field("right", &BG018::m_right)
        .Field("leftItem", &BG018::m_leftItem)
        .Field("rightItem", &BG018::m_rightItem)
        .Field("keyboard", &BG018::m_keyboard);
}
