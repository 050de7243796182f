// Base of every scene controller: wraps the shared services of the root scene (fade, scene
// switching, audio, ads, dialog, house banner), the save flow of "save.bin" and text lookup.
// Stand-in of the screens branch until the shell's own lands: every service of the root scene is
// absent here, so each wrapper answers its fixed default.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "state/QueFile.h"

enum SCENE_NO : int {
    BOOT_SCENE_ID = 0,
    TITLE_SCENE_ID = 1,
    GAME_MAIN_SCENE_ID = 2,
    RANKING_SCENE_ID = 3,
    CREDIT_SCENE_ID = 4,
    HELP_SCENE_ID = 5,
};

enum GLOBAL_DATA_DEFINE : int {
    GLOBAL_SE_OK_NO = 0,
    GLOBAL_SE_CANCEL_NO = 1,
    GLOBAL_SE_CURSOR_NO = 2,
    GLOBAL_SE_CLEAR_NO = 22,
};

class ParentScene : public engine::Component {
public:
    enum BGM_NO : int { BGM_TITLE = 0 };

    void Start() override;

    void BWIn(float timer) {}
    void BlackOut(float timer) {}
    void WhiteOut(float timer) {}
    bool IsBWOIEnd() const { return true; }

    void NextScene(SCENE_NO scene) {}
    void SetLoadingVisible(bool visible) {}

    bool IsBGMPlay() const { return false; }
    void BGMPlay(int no) {}
    void BGMFadePlay(int no) {}
    void SetBGMVolume(float v) {}
    void SetSEVolume(float v) {}
    void SetVoiceVolume(float v) {}
    bool SEPlay(GLOBAL_DATA_DEFINE seNo) { return false; }
    void KetteiSePlay() { SEPlay(GLOBAL_SE_OK_NO); }
    void CancelSePlay() { SEPlay(GLOBAL_SE_CANCEL_NO); }

    void BannerStart() {}
    void TopBannerStart() {}
    void BannerStop() {}
    void StartReward() {}
    bool IsStopReward() const { return true; }
    bool IsSuccessReward() const { return true; }
    bool IsErrorReward() const { return true; }
    void MyBannerStart() {}
    void MyBannerStop() {}
    bool IsMyBannerStop() const { return false; }
    bool IsMyBannerSuccess() const { return true; }

    void SetFps(int fps);
    void StartSaveData();
    QueFile* File() const { return m_file.get(); }

    void StartWindow(const std::string& text, int buttonNum, const std::vector<std::string>& buttonText) {}
    void StartYNWindow(const std::string& text) {}
    int GetWindowSelectButton() const { return 1; }

    static void SetText(const std::string& nodeName, const std::string& textId);

protected:
    std::unique_ptr<QueFile> m_file;
};
