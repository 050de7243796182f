// View 47, the fridge: the upper door holds the magnets (the drawer code of view 30) until that
// code is used; the lower door hides a card after the clear.
#pragma once

#include "game/rooms/RoomView.h"

class BG047 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick(int no) override;

    engine::Object* m_up = nullptr;
    engine::Object* m_down = nullptr;
    engine::Object* m_downItem = nullptr;
    int m_open = 0;  // 0 closed, 1 upper door open, 2 lower door open
};
