// View 63, the bathroom and its tub: the panel's first sequence (61) fills the tub on entry, the
// second, after the clear, drains it and shows a card at the bottom.
#pragma once

#include "game/rooms/RoomView.h"

class BG063 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;

    engine::Object* m_water = nullptr;
    engine::Object* m_Item = nullptr;  // the card in the drained tub

    static constexpr int DRAIN_PHASE = 11;
};
