// View 51, the front door: key 4 in its lock (52) opens it on entry; a tap on the open door plays
// the leaving animation and then the ending script, the only way to clear the game.
#pragma once

#include "game/rooms/RoomView.h"

class BG051 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void DoorClick() override;

    engine::Object* m_door = nullptr;  // the open door

    static constexpr int LEAVE_PHASE = 11;
    static constexpr int ENDING_SCRIPT = 5;
};
