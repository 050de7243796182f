/*
 * Gives the top drawer a second life once the game is cleared, by overriding the questions and
 * actions of RoomView for that compartment. Before the clear the base class answers nearly
 * everything; after it, the lock, the taken state and the opening use flags of their own. The
 * bottom drawer goes to the base class throughout.
 */
#include "game/rooms/BG014.h"

#include "engine/Registry.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG014::StartDraw() {
    RoomView::StartDraw();
    // The top drawer holds two pictures: the book until it is taken, the card after the clear.
    SetActive(m_upItem, !IsFlag(F::FLAG_ID_BG014_UP_ITEM));
    SetActive(m_upItem2, IsClear() && !IsFlag(F::FLAG_ID_BG014_UP_ITEM2));
}

bool BG014::IsUnlocked(const rooms::Compartment& c) const {
    if (IsTop(c) && IsClear()) return IsFlag(F::FLAG_ID_BG066_CLEAR2);
    return RoomView::IsUnlocked(c);
}

bool BG014::IsTaken(const rooms::Compartment& c) const {
    if (IsTop(c) && IsClear()) return IsFlag(F::FLAG_ID_BG014_UP_ITEM2);
    return RoomView::IsTaken(c);
}

bool BG014::NeedsOpening(const rooms::Compartment& c) const {
    // Does not ask IsClear: either code counts when it is solved and its own opening is not yet
    // marked, so CLEAR2 set without OPEN2 gives true.
    if (IsTop(c))
        return (IsFlag(F::FLAG_ID_BG066_CLEAR) && !IsFlag(F::FLAG_ID_BG066_OPEN)) ||
               (IsFlag(F::FLAG_ID_BG066_CLEAR2) && !IsFlag(F::FLAG_ID_BG066_OPEN2));
    return RoomView::NeedsOpening(c);
}

void BG014::MarkOpened(const rooms::Compartment& c) {
    if (IsTop(c) && IsClear()) SetFlag(F::FLAG_ID_BG066_OPEN2);
    else RoomView::MarkOpened(c);
}

void BG014::TakeFrom(const rooms::Compartment& c) {
    if (IsTop(c) && IsClear()) {
        // TakeCard sets the flag that IsTaken reads, hides the picture and requests the save.
        TakeCard(F::FLAG_ID_BG014_UP_ITEM2, m_upItem2);
        return;
    }
    RoomView::TakeFrom(c);
}

void BG014::Register() {
    engine::Registry::Get()
        .Register<BG014>("BG014")
        .Base("RoomView")
        .Field("up", &BG014::m_up)
        .Field("down", &BG014::m_down)
        .Field("upItem", &BG014::m_upItem)
        .Field("upItem2", &BG014::m_upItem2)
        .Field("downItem", &BG014::m_downItem)
        .Field("light", &BG014::m_light);
}
