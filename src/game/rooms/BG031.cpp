/*
 * Adds a second find to the drawer handling of RoomView: IsTaken and TakeFrom treat the remote
 * specially and pass other items to the base class. RemoteThere derives the remote's presence from
 * two flags and the clear state.
 */
#include "game/rooms/BG031.h"

#include "engine/Registry.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

bool BG031::RemoteThere() {
    // With only the first flag set, this is false before the clear and true after it, until the
    // second flag is set too.
    return !IsFlag(F::FLAG_ID_BG031_RIGHT_ITEM) || (IsClear() && !IsFlag(F::FLAG_ID_BG031_RIGHT_ITEM2));
}

bool BG031::IsTaken(const rooms::Compartment& c) const {
    if (c.item == ItemListHost::ITEM_ID_REMOCON) return !RemoteThere();
    return RoomView::IsTaken(c);
}

void BG031::TakeFrom(const rooms::Compartment& c) {
    if (c.item != ItemListHost::ITEM_ID_REMOCON) {
        RoomView::TakeFrom(c);
        return;
    }
    // The clear state picks the flag, so the second find leaves the first flag as it was.
    SetFlag(IsClear() ? F::FLAG_ID_BG031_RIGHT_ITEM2 : F::FLAG_ID_BG031_RIGHT_ITEM);
    SetActive(m_rightItem, false);
    GiveItem(ItemListHost::ITEM_ID_REMOCON);
    StartSaveData();
}

void BG031::Register() {
    engine::Registry::Get()
        .Register<BG031>("BG031")
        .Base("RoomView")
        .Field("light", &BG031::m_light)
        .Field("left", &BG031::m_left)
        .Field("right", &BG031::m_right)
        .Field("leftItem", &BG031::m_leftItem)
        .Field("rightItem", &BG031::m_rightItem);
}
