// View 48, the sink: once the valve is fixed the tap runs; the dirty plate held under the running
// water comes back clean.
#pragma once

#include "game/rooms/RoomView.h"

class QuizBG;

class BG048 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;

    QuizBG* m_bg027 = nullptr;  // the map box's lock, reset when the plate is washed
    engine::Object* m_water = nullptr;
    engine::Object* m_dish = nullptr;
    bool m_waterFlag = false;
};
