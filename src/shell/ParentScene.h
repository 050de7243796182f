// ParentScene: the base of every scene controller. It finds the shared objects of the root scene
// when the controller starts and wraps their services (fades, scene switching, sound, ads, the
// dialog, the house banner); a wrapper whose object is missing does nothing and answers a fixed
// default. It also owns the save and load of "save.bin" and texts by string identifier. The script
// state of a scene that plays scripts (fast-forward, delayed sound, review prompt) is its
// ParentSceneScript's.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "shell/BackKeyTarget.h"
#include "shell/GlobalDataDefine.h"
#include "shell/SoundChannels.h"

namespace engine {
class Text;
}

class BOMatScript;
class MainSceneClass;
class MyBannerBase;
class PurposeWindow;
class QueFile;

enum QUE_PLATFORM : int {
    QUE_PLATFORM_UNKNOWN = 0,
    QUE_PLATFORM_WINDOWS = 1,
    QUE_PLATFORM_ANDROID = 2,
    QUE_PLATFORM_IOS = 3,
};

enum SCENE_NO : int {
    BOOT_SCENE_ID = 0,
    TITLE_SCENE_ID = 1,
    GAME_MAIN_SCENE_ID = 2,
    RANKING_SCENE_ID = 3,
    CREDIT_SCENE_ID = 4,
    HELP_SCENE_ID = 5,
};

class ParentScene : public engine::Component, public BackKeyTarget {
public:
    static void Register();
    enum BGM_NO : int { BGM_TITLE = 0 };

    static constexpr QUE_PLATFORM g_Platform = QUE_PLATFORM_ANDROID;
    static constexpr const char* HTML_ID = "Lockbox27";
    static constexpr bool m_debug = false;
    static constexpr bool m_google = true;
    static constexpr bool m_review = true;
    static constexpr float FADE_TIME = 0.5f;

    ParentScene();
    ~ParentScene() override;

    // The scene base's start step; derived controllers call it first from their own Start.
    void Start() override;

    // "BootScene" ... "HelpScene"; "" for any other number.
    static std::string GetSceneString(int scene);

    // Fades.
    void BWIn(float timer);
    void BlackOut(float timer);
    void WhiteOut(float timer);
    bool IsBWOIEnd() const;

    // Scenes.
    void NextScene(SCENE_NO scene);
    void NextScene(int scene) { NextScene(static_cast<SCENE_NO>(scene)); }
    void SetLoadingVisible(bool visible);
    void SetDebugText(const std::string& text);

    // Music.
    bool IsBGMPlay() const;
    void BGMPlay(int no);
    void BGMPlay(const SoundClip& clip);
    void BGMStop();
    void BGMPause(bool pause);
    // Starts music no with a 0.5 s fade, only if it is not the current music already.
    void BGMFadePlay(int no);
    void BGMFadeStop();
    void SetBGMVolume(float vol);
    void SetSEVolume(float vol);
    void SetVoiceVolume(float vol);

    // Sound effects.
    bool IsSePlay(int no) const;
    bool IsAllSePlay() const;
    void SEPlay(int no, const SoundClip& clip);
    void SEPlay(int no, GLOBAL_DATA_DEFINE seNo);
    bool SEPlay(const SoundClip& clip);
    bool SEPlay(GLOBAL_DATA_DEFINE seNo);
    bool SEPlay(GLOBAL_DATA_DEFINE seNo, bool loop);
    int GetSeNo() const;
    void SeAllLoopStop();
    // A clip of the open voice pack; nothing without one or without that clip. The clip is
    // unzipped and decoded on the asset worker and starts when it arrives, a few frames later,
    // unless a newer voice was asked for meanwhile.
    void VoicePlay(const std::string& name);

    void KetteiSePlay();
    void CancelSePlay();
    void CursorSePlay();
    void ClearSePlay();
    // The dialog's sound callback: confirm for button 0, cancel for any other.
    void PurposeWindowSePlay(int no);

    // Ads.
    void BannerStart();
    void TopBannerStart();
    void BannerStop();
    void StartReward();
    void StartInter();
    bool IsStopReward() const;
    bool IsSuccessReward() const;
    bool IsErrorReward() const;
    bool IsStopInter() const;

    // House banner.
    void MyBannerStart();
    void MyBannerStop();
    bool IsMyBannerStop() const;
    bool IsMyBannerSuccess() const;

    // Frame rate: clamped to 0..3, stored, and one frame presented every fps + 1 refreshes.
    void SetFps(int fps);

    // Saving. StartSaveData does not wait and does not check an earlier operation of m_file.
    void StartSaveData();

    // Dialog.
    void StartWindow(const std::string& text, int buttonNum, const std::vector<std::string>& buttonText);
    void StartYNWindow(const std::string& text);
    // -1 while opening, waiting or closing (and before any dialog); then 0 or 1. 1 without a dialog.
    int GetWindowSelectButton() const;

    // Texts by string identifier (nothing for a missing object or element).
    static void SetText(const std::string& nodeName, const std::string& textId);
    static void SetText(engine::Text* text, const std::string& textId);

    static bool IsReview() { return m_review; }

    // The back key (Escape, the phone's back key) reached this scene: no dialog is open and the
    // fade layer lets taps through (the root controller sees to that). A scene closes its open
    // panel, else does what the back key means there; the base does nothing.
    void OnBackKey() override {}

    // Whether the shared objects were all found.
    bool HasSharedObjects() const { return m_main_scene != nullptr; }

    // The sound-effect numbers this scene plays (scene data): decoded when the scene loads.
    std::vector<int> m_sounds;

    BOMatScript* m_bo = nullptr;
    MainSceneClass* m_main_scene = nullptr;
    PurposeWindow* m_purposeWindow = nullptr;
    MyBannerBase* m_myBanner = nullptr;
    std::unique_ptr<QueFile> m_file;

protected:
    void AdInit();
    void StartLoadData();
    // 0 running, 1 read and installed (or no file), -1 something is there but cannot be used.
    int CheckLoadData();

private:
    void FindSharedObjects();
    bool m_found = false;
    int m_voiceRequest = 0;  // the newest VoicePlay; an older clip that arrives later is dropped
    // The dialog's sound callback outlives this scene; it checks that the controller still exists.
};
