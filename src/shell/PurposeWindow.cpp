/*
 * Runs the dialog as a small state machine: StartWindow sets the texts and begins the opening,
 * Update moves through waiting and closing, and m_status returns to NON_INIT at the end. Clicks
 * and the back key only count in the waiting state. The choice is kept in m_select as button
 * number plus one, with 0 for none, and becomes readable once the window has closed.
 */
#include "shell/PurposeWindow.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "shell/QueTouch.h"
#include "shell/ScreenText.h"
#include "shell/UiAccess.h"

void PurposeWindow::Start() { FindParts(); }

void PurposeWindow::FindParts() {
    if (m_found) return;
    // Set before the search, so parts that are missing stay null and are not looked for again.
    m_found = true;
    engine::Object* self = GetObject();
    m_button2 = self->Find("Button2Node");
    m_text = shell::FindText(self->Find("Window/WindowText"));
    for (int i = 0; i < 2; ++i) {
        std::string n = std::to_string(i);
        engine::Object* b = m_button2 ? m_button2->Find("Button2_" + n) : nullptr;
        m_button2Text[i] = shell::FindText(b ? b->Find("Button2Text" + n) : nullptr);
    }
    m_anim = shell::FindAnimator(self);
}

void PurposeWindow::StartWindow(const std::string& text, int buttonNum, const std::vector<std::string>& buttonText) {
    // A window opened before its first frame still finds its parts.
    FindParts();
    // Pass 0 for a message or 2 for a question; the button node is shown only for 2.
    m_buttonNum = buttonNum;
    if (m_button2) m_button2->SetActive(buttonNum == 2);
    if (buttonNum == 2)
        for (size_t i = 0; i < 2 && i < buttonText.size(); ++i) screens::SetText(m_button2Text[i], buttonText[i]);
    screens::SetText(m_text, text);
    // Clears the previous choice; otherwise a question would close by itself as soon as it reached
    // the waiting state.
    m_select = 0;
    m_status = PURPOSE_STATUS_START_ANIM;
    shell::AnimSetBool(m_anim, "Start", true);
}

int PurposeWindow::GetWindowSelectButton() const {
    // The choice stays hidden until the closing animation is over. Then the first button, stored
    // as 1, reads as 0 and the second as 1; before any dialog, 0 reads as -1.
    if (m_status != PURPOSE_STATUS_NON_INIT) return -1;
    return m_select - 1;
}

void PurposeWindow::OnClickButton(int num) {
    // Only a waiting window takes a choice, and the first one decides.
    if (m_status != PURPOSE_STATUS_BUTTON_WAIT || m_select != 0) return;
    // Only records the choice; the next Update sees it and starts the closing. The sound callback
    // gets the number counted from 0.
    m_select = num;
    if (m_sePlay) m_sePlay(num - 1);
}

// A closed message counts as button 0, with that button's sound. It sets the closing state itself,
// because the waiting state looks at m_select only for windows with buttons.
void PurposeWindow::Dismiss() {
    if (m_sePlay) m_sePlay(0);
    m_select = 1;
    m_status = PURPOSE_STATUS_END_ANIM_INIT;
}

void PurposeWindow::OnBackKey() {
    if (m_status != PURPOSE_STATUS_BUTTON_WAIT) return;
    if (m_buttonNum == 0) Dismiss();
    else if (m_buttonNum == 2) OnClickButton1();
}

void PurposeWindow::Update(float) {
    switch (m_status) {
    case PURPOSE_STATUS_NON_INIT: break;
    case PURPOSE_STATUS_START_ANIM:
        // Without an animator there is nothing to wait for, and the window takes input from the
        // next Update.
        if (!m_anim || shell::AnimNormalizedTime(m_anim) >= 1) m_status = PURPOSE_STATUS_BUTTON_WAIT;
        break;
    case PURPOSE_STATUS_BUTTON_WAIT:
        if (m_buttonNum == 0) {
            if (QueTouch::IsTouch()) Dismiss();
        } else if (m_select != 0) {
            m_status = PURPOSE_STATUS_END_ANIM_INIT;
        }
        break;
    case PURPOSE_STATUS_END_ANIM_INIT:
        // The flag is cleared one Update before the state name is first tested, which gives the
        // animator a frame to react.
        shell::AnimSetBool(m_anim, "Start", false);
        m_status = PURPOSE_STATUS_END_ANIM;
        break;
    case PURPOSE_STATUS_END_ANIM:
        if (shell::AnimStateName(m_anim) != EXIT_STATE) m_status = PURPOSE_STATUS_NON_INIT;
        break;
    }
}

void PurposeWindow::Register() {
    engine::Registry::Get()
        .Register<PurposeWindow>("PurposeWindow")
        .State("m_status", &PurposeWindow::m_status)
        .State("m_select", &PurposeWindow::m_select)
        .State("m_buttonNum", &PurposeWindow::m_buttonNum)
        .Op("OnClickButton0", &PurposeWindow::OnClickButton0)
        .Op("OnClickButton1", &PurposeWindow::OnClickButton1)
        .Op("OnClickButton", &PurposeWindow::OnClickButton);
}
