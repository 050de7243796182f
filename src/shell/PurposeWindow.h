// PurposeWindow: the one modal dialog: a text with no buttons (a tap closes it) or two buttons,
// an opening and a closing animation, and which button closed it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

class PurposeWindow : public engine::Component {
public:
    static void Register();
    enum PURPOSE_STATUS : int {
        PURPOSE_STATUS_NON_INIT = 0,
        PURPOSE_STATUS_START_ANIM = 1,
        PURPOSE_STATUS_BUTTON_WAIT = 2,
        PURPOSE_STATUS_END_ANIM_INIT = 10,
        PURPOSE_STATUS_END_ANIM = 11,
    };
    static constexpr const char* EXIT_STATE = "PurposeWindowExitAnim";

    void Start() override;
    void Update(float dt) override;

    void SetSePlay(std::function<void(int)> callback) { m_sePlay = std::move(callback); }
    void StartWindow(const std::string& text, int buttonNum, const std::vector<std::string>& buttonText);
    int GetWindowSelectButton() const;
    void OnClickButton0() { OnClickButton(1); }
    void OnClickButton1() { OnClickButton(2); }
    void OnClickButton(int num);
    // Opening, waiting or closing.
    bool IsOpen() const { return m_status != PURPOSE_STATUS_NON_INIT; }
    // The back key: the second button ("no") of a question, the closing tap of a message; nothing
    // while the window opens or closes.
    void OnBackKey();

    engine::Object* m_button2 = nullptr;
    engine::Text* m_text = nullptr;
    engine::Text* m_button2Text[2] = {nullptr, nullptr};
    engine::Animator* m_anim = nullptr;
    int m_buttonNum = 0;
    PURPOSE_STATUS m_status = PURPOSE_STATUS_NON_INIT;
    int m_select = 0;
    std::function<void(int)> m_sePlay;

private:
    void FindParts();
    void Dismiss();
    bool m_found = false;
};
