// ToggleDoorView: a cupboard door that a tap swings open or shut. Whether it is open lasts while the
// game scene lives, also across other views, and is never saved.
#pragma once

#include "game/rooms/RoomView.h"

class ToggleDoorView : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick(int no) override;

    int m_toggleNo = 0;  // the hotspot of the door
    engine::Object* m_door = nullptr;
    bool m_doorOpen = false;
};
