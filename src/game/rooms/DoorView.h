// DoorView: a door whose key went in at its lock view: it swings open when the view is entered, and
// a tap on it leads through once it is open, else to its lock.
#pragma once

#include "game/rooms/RoomView.h"

class DoorView : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void DoorClick() override;

    int m_setFlag = -1;   // the key is in (set by the lock view)
    int m_openFlag = -1;  // the door has opened
    int m_openTo = 0;
    int m_closedTo = 0;
    engine::Object* m_door = nullptr;  // the open door
};
