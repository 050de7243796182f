// Menu: the settings and help panel of the title and game scenes: sound switches, story skip,
// frame rate, information pages, back to title, and the answer sets with their unlock.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace engine {
class Button;
class Object;
class Text;
}  // namespace engine

class ParentScene;

// What the menu needs from the scene that shows the answer pages (the game scene).
class MenuAnswerHost {
public:
    virtual ~MenuAnswerHost() = default;
    virtual void AnswerStart(int answerNo) = 0;
};

class Menu : public engine::Component {
public:
    static void Register();
    enum MENU_RETURN : int {
        MENU_RETURN_NON = 0,
        MENU_RETURN_RETURN = 1,
        MENU_RETURN_TITLE = 2,
        MENU_RETURN_RETRY = 3,
    };
    enum MENU_PHASE : int {
        MENU_WAIT_PHASE = 0,
        MENU_AD_WAIT_PHASE = 10,
        MENU_HELP_WAIT_PHASE = 100,
        MENU_HELP_AD_WAIT_PHASE = 110,
        MENU_INFO_WAIT_PHASE = 200,
        MENU_ANSWER_WAIT_PHASE = 300,
    };
    static constexpr int AD_TIME_MAX = 40;

    void Start() override;
    void Update(float dt) override;

    void ChaneText();
    void MenuStart(ParentScene* scene, bool game);
    void InfoStart(ParentScene* scene);
    void OnClick(int no);
    void OnInfoClick();
    void OnAnswerBack();
    void OnAnswerTop();
    MENU_RETURN GetReturn() const { return MENU_RETURN(m_ret); }
    // The back key: closes what the menu shows on top (the answer pages, the information pages,
    // then the panel itself) and answers true; while an unlock runs it only answers true. False
    // when the menu shows nothing.
    bool OnBackKey();

    // Scene references.
    engine::Object* m_bg = nullptr;
    engine::Object* m_bgmVolume = nullptr;
    engine::Object* m_bgmVolumeNon = nullptr;
    engine::Object* m_seVolume = nullptr;
    engine::Object* m_seVolumeNon = nullptr;
    engine::Object* m_voiceVolume = nullptr;
    engine::Object* m_voiceVolumeNon = nullptr;
    engine::Object* m_adBg = nullptr;
    engine::Object* m_answerBG = nullptr;
    std::vector<engine::Object*> m_info;
    engine::Button* m_answerButton = nullptr;
    engine::Button* m_answerButton2 = nullptr;
    engine::Button* m_titleButton = nullptr;
    engine::Text* m_adNum = nullptr;
    engine::Text* m_storyText = nullptr;
    engine::Text* m_fpsText = nullptr;
    std::vector<engine::Text*> m_infoText;
    std::vector<engine::Text*> m_changeText;

    // The settings as last saved or shown.
    bool m_bgm = true, m_se = true, m_voice = false, m_script = false;
    ParentScene* m_scene = nullptr;
    int m_adSecond = 0;  // whole seconds of the count-down already shown
    int m_answerNo = 0;
    int m_phase = MENU_WAIT_PHASE;

private:
    void StepAnswerUnlock(float dt);
    void ShowMarks(engine::Object* on, engine::Object* off, bool value);
    void SetFpsText();
    void SetStoryText();
    bool IsSave() const;
    void SaveIfChanged();
    void StartSave();
    void TakeSettings();
    void SetAnswerKaihou();
    void AnswerStart();
    void Confirm();
    void Cancel();
    int m_fps = 1;
    int m_ret = MENU_RETURN_NON;
    float m_timer = 0;
};
