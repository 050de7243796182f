/*
 * Shows the tub in the state its flags describe and plays the filling or draining when one is due.
 * StartDraw picks the phase, and Update plays it and sets the matching open flag, so that later
 * entries show the result at once.
 */
#include "game/rooms/BG063.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG063::StartDraw() {
    RoomView::StartDraw();
    m_phase = 0;
    // The latest stage is tested first, because the earlier flags can still be set when a later
    // one is.
    if (IsFlag(F::FLAG_ID_BG061_OPEN2)) {
        SetActive(m_water, false);
        if (IsFlag(F::FLAG_ID_BG063_ITEM)) SetActive(m_Item, false);
        else SetDrawObject(m_Item);
    } else if (IsFlag(F::FLAG_ID_BG061_CLEAR2)) {
        m_phase = DRAIN_PHASE;
    } else if (IsFlag(F::FLAG_ID_BG061_OPEN)) {
        SetDrawObject(m_water);
    } else if (IsFlag(F::FLAG_ID_BG061_CLEAR)) {
        m_phase = 1;
    }
}

void BG063::Update(float) {
    switch (m_phase) {
    case 1:
    case DRAIN_PHASE:
        PlaySe(GLOBAL_SE_BATH_NO);
        // Filling runs through phases 1 and 2 with animation value 1, draining through 11 and 12
        // with value 2.
        AnimInt("Start", m_phase == 1 ? 1 : 2);
        m_phase = m_phase + 1;
        break;
    case 2:
    case DRAIN_PHASE + 1:
        if (!AnimFinished()) break;
        // m_phase still tells the two sequences apart here, so it must be reset after this line.
        SetFlag(m_phase == 2 ? F::FLAG_ID_BG061_OPEN : F::FLAG_ID_BG061_OPEN2);
        m_phase = 0;
        Block(false);
        StartSaveData();
        break;
    default: break;
    }
}

void BG063::OnClick(int no) {
    if (no != 1) {
        RoomView::OnClick(no);
        return;
    }
    // Until the key is taken, tap 1 leads to the tub's close view, even while the tub is empty.
    if (!IsFlag(F::FLAG_ID_BG062_ITEM)) {
        GoTo(62);
    } else if (IsFlag(F::FLAG_ID_BG061_CLEAR2) && !IsFlag(F::FLAG_ID_BG063_ITEM)) {
        TakeCard(F::FLAG_ID_BG063_ITEM, m_Item);
        OkSe();
    }
}

void BG063::Register() {
    engine::Registry::Get()
        .Register<BG063>("BG063")
        .Base("RoomView")
        .Field("water", &BG063::m_water)
        .Field("Item", &BG063::m_Item);
}
