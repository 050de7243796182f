// View 59, the light switch: one tap turns the house lights on for good, and resets the dials of the
// storeroom's right lock (68), which need the light.
#pragma once

#include "game/rooms/RoomView.h"

class BG059 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick() override;

    engine::Object* m_switch = nullptr;  // the switch turned on
    QuizBG* m_bg068 = nullptr;
};
