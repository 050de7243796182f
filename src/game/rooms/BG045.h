// View 45, the storeroom's open shelf: after the clear a card lies behind its sliding door.
#pragma once

#include "game/rooms/RoomView.h"

class BG045 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick() override;

    engine::Object* m_block = nullptr;  // the shelf's open door
    engine::Object* m_Item = nullptr;   // the card
    int m_open = 0;                     // 1 while open
};
