/*
 * Gives a key once, after another view's flag reports the tub as filled. The two flags alone
 * decide both the picture and the tap.
 */
#include "game/rooms/BG062.h"

#include "engine/Registry.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG062::StartDraw() {
    RoomView::StartDraw();
    SetActive(m_water, IsFlag(F::FLAG_ID_BG061_OPEN));
    SetActive(m_Item, IsFlag(F::FLAG_ID_BG062_ITEM));
}

void BG062::OnClick() {
    if (!IsFlag(F::FLAG_ID_BG061_OPEN)) {
        // Without the water a tap brings only a hint.
        ShowHint(103);
        return;
    }
    // This test keeps the key from being given twice.
    if (IsFlag(F::FLAG_ID_BG062_ITEM)) return;
    GiveItem(ItemListHost::ITEM_ID_KEY3);
    SetFlag(F::FLAG_ID_BG062_ITEM);
    SetActive(m_Item, true);
    OkSe();
    StartSaveData();
}

void BG062::Register() {
    engine::Registry::Get()
        .Register<BG062>("BG062")
        .Base("RoomView")
        .Field("water", &BG062::m_water)
        .Field("Item", &BG062::m_Item);
}
