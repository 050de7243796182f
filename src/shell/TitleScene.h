// TitleScene: the title screen's controller: logo animation, the title buttons, the language
// switch, the settings menu, the other-games window and the maker's links.
#pragma once

#include <vector>

#include "shell/ParentScene.h"

namespace engine {
class Animator;
class Object;
class Text;
}  // namespace engine

class Menu;
class VoiceDownloadBase;

class TitleScene : public ParentScene {
public:
    static void Register();
    enum TITLE_SCENE_PHASE : int {
        TITLE_SCENE_LOAD_WAIT_PHASE = 0,
        TITLE_SCENE_BUTTON_WAIT_PHASE = 10,
        TITLE_SCENE_EXIT_BO_WAIT_PHASE = 100,
        TITLE_SCENE_RESET_CHECK_WAIT_PHASE = 200,
        TITLE_SCENE_VOICE_LOAD_START_WAIT_PHASE = 250,
        TITLE_SCENE_VOICE_LOAD_WAIT_PHASE = 300,
        TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE = 350,
        TITLE_SCENE_AD_WAIT_PHASE = 400,
        TITLE_SCENE_QUIT_CHECK_WAIT_PHASE = 450,  // the back key's "quit the game?"
    };

    void Start() override;
    void Update(float dt) override;

    void ChangeSetLang();
    void ButtonClick(int buttonNo);
    void MenuButtonClick();
    void OnChangeLangClick();
    void OnOtherGameButton();
    void OnOtherGameClose();
    void OnBannerClick(int no);
    void TwitterClick();
    void OnAdBtnClikc();
    void OnVoiceBtnClikc();
    void OnButtonDown(int no);
    void OnButtonUp(int no);
    void LRButtonClick(bool left) {}
    void OnTitleStart();
    // Closes the menu or the other-games window, else asks whether to quit.
    void OnBackKey() override;

    // Scene references.
    Menu* m_menu = nullptr;
    engine::Object* m_langBtn = nullptr;
    engine::Object* m_otherMat = nullptr;
    engine::Object* m_omakeImg = nullptr;
    std::vector<engine::Text*> m_otherText;
    std::vector<engine::Text*> m_otherNoText1;
    std::vector<engine::Text*> m_otherNoText2;
    std::vector<engine::Text*> m_btnText;
    engine::Animator* m_anim = nullptr;
    std::vector<engine::Text*> m_DLText;
    engine::Object* m_DLBg = nullptr;

    int m_phase = TITLE_SCENE_LOAD_WAIT_PHASE;
    // The voice download's state.
    int m_loadCnt = 0;
    float m_loadProg = 0;
    int m_loadDone = 0;
    bool m_voiceLoadStart = false;
    VoiceDownloadBase* m_download = nullptr;  // on this scene's object; none: every attempt fails

private:
    void StartLogo();
    void UpdateVoiceLoad();
    // Back to the buttons after a download that brought no new pack: the old pack (its file was
    // never touched) opens again, and the player is told.
    void EndVoiceLoadFailed();
    void HideVoiceLoad();
    engine::Text* ButtonCaption(int no) const;
    bool m_animStart = false;
    int m_btnNo = 0;
};
