/*
 * Toggles the running water and plays the washing as a two-step sequence. OnClick only sets
 * m_phase to 1 and blocks taps; Update starts the animation, waits for its end, swaps the items
 * and unblocks. Each entry starts with the water off.
 */
#include "game/rooms/BG048.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;
using Item = ItemListHost::ITEM_ID;

void BG048::StartDraw() {
    RoomView::StartDraw();
    m_waterFlag = false;
    m_phase = 0;
    SetActive(m_water, false);
}

void BG048::OnClick(int no) {
    if (no == 1) {
        LinkClick(no);
        return;
    }
    if (no != 0) return;
    // This test comes before the toggle, so a tap with the dish selected starts the washing and
    // leaves the water running.
    if (m_waterFlag && SelectedItem() == Item::ITEM_ID_DISH1) {
        OkSe();
        m_phase = 1;
        Block(true);
        return;
    }
    PlaySe(GLOBAL_SE_JAGUCHI_NO);
    // The tap's sound has already played here, but the water stays off and a hint appears until
    // the flag is set.
    if (!IsFlag(F::FLAG_ID_BG049_SET_ITEM)) {
        ShowHint(102);
        return;
    }
    m_waterFlag = !m_waterFlag;
    SetActive(m_water, m_waterFlag);
    if (m_waterFlag) {
        if (m_scene) m_scene->PlayLoopSe(GLOBAL_SE_WATER_NO);
    } else if (m_scene) {
        m_scene->StopLoopSe();
    }
}

void BG048::Update(float) {
    // The animation starts in one Update and its end is tested from the next one on.
    if (m_phase == 1) {
        AnimTrigger("Start");
        m_phase = 2;
    } else if (m_phase == 2 && AnimFinished()) {
        TakeItem(Item::ITEM_ID_DISH1);
        SetFlag(F::FLAG_ID_BG048_SET_ITEM);
        SetActive(m_dish, false);
        if (m_bg027) m_bg027->NumberReset();
        GiveItem(Item::ITEM_ID_DISH2);
        m_phase = 0;
        Block(false);
        // Saving comes last, so the item swap and the flag are both in place by then.
        StartSaveData();
    }
}

void BG048::Register() {
    engine::Registry::Get()
        .Register<BG048>("BG048")
        .Base("RoomView")
        .Field("bg027", &BG048::m_bg027)
        .Field("water", &BG048::m_water)
        .Field("dish", &BG048::m_dish)
        .State("m_waterFlag", &BG048::m_waterFlag);
}
