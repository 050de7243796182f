// View 67, the computer: "no keyboard" until the keyboard is in; then a four-letter password that
// opens once the remote has been found (the TV's channels spell it). Unlocked, it uses the remote
// up, resets the bath panel's presses and shows the panel's order.
#pragma once

#include <string>
#include <vector>

#include "game/rooms/RoomView.h"

namespace engine {
class Text;
}

class BG067 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick(int no) override;

    QuizBG* m_bg061 = nullptr;
    engine::Object* m_first = nullptr;   // no keyboard
    engine::Object* m_second = nullptr;  // the password
    engine::Object* m_third = nullptr;   // unlocked
    std::vector<engine::Text*> m_text;
    std::vector<int> m_num;
    std::vector<std::string> m_q;
    std::vector<int> m_solution;  // positions 0 to 3
    int m_needFlag = -1;          // the code works once this is set

    static constexpr float UNLOCK_DELAY = 0.5f;

private:
    void ShowLetter(size_t i);
};
