// View 18, the study's south wall: the bookcase's two locked shelves, the way to the computer, and
// the keyboard plugged into the computer.
#pragma once

#include "game/rooms/RoomView.h"

class BG018 final : public RoomView {
public:
    static void Register();

    void Update(float dt) override;
    void OnClick(int no) override;

    engine::Object* m_left = nullptr;
    engine::Object* m_right = nullptr;
    engine::Object* m_leftItem = nullptr;
    engine::Object* m_rightItem = nullptr;
    engine::Object* m_keyboard = nullptr;

    static constexpr int KEYBOARD_PHASE = 10;
};
