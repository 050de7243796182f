// CardView: a card lying in the open, found after the clear.
#pragma once

#include "game/rooms/RoomView.h"

class CardView : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick() override;

    int m_cardFlag = -1;
    bool m_tapNeedsClear = true;    // before the clear a tap does nothing
    bool m_drawNeedsClear = false;  // before the clear the card is not drawn
    engine::Object* m_card = nullptr;
};
