// View 57, the shoe cabinet: key 3 in its lock (56) opens its door on entry, which resets the dish
// box's dials and plays script 4; inside lie the slip (53) and the tool case (55), and after the
// clear a slot where the remote, found again, turns up a card.
#pragma once

#include "game/rooms/RoomView.h"

class BG057 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;

    QuizBG* m_bg025 = nullptr;         // the dish box's lock
    engine::Object* m_door = nullptr;  // the open cabinet door
    engine::Object* m_item = nullptr;  // the remote in its slot, with the card

    static constexpr float OPEN_DELAY = 0.5f;  // the door opens only once more than this has passed
};
