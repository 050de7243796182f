/*
 * Offers one card guarded by a flag, with separate settings for whether drawing and taking it wait
 * for the clear.
 */
#include "game/rooms/CardView.h"

#include "engine/Registry.h"

void CardView::StartDraw() {
    RoomView::StartDraw();
    // With the default settings an untaken card is visible before the clear, though a tap can't
    // take it yet.
    SetActive(m_card, !IsFlag(m_cardFlag) && (!m_drawNeedsClear || IsClear()));
}

void CardView::OnClick() {
    if ((m_tapNeedsClear && !IsClear()) || IsFlag(m_cardFlag)) return;
    TakeCard(m_cardFlag, m_card);
    OkSe();
}

void CardView::Register() {
    engine::Registry::Get()
        .Register<CardView>("CardView")
        .Base("RoomView")
        .Field("cardFlag", &CardView::m_cardFlag)
        .Field("tapNeedsClear", &CardView::m_tapNeedsClear)
        .Field("drawNeedsClear", &CardView::m_drawNeedsClear);
}
