// ScriptTestScene: a stand-alone scene controller that plays one story script in the script
// window, the way the game scene does (its characters as 1 and 2, its backgrounds as 100, 101 ...,
// the window's "Start" bool, fast-forward while the skip toggle is on). For demos and tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "script/GameSceneScript.h"
#include "script/ParentSceneScript.h"

namespace engine {
class Image;
class Object;
}  // namespace engine
class QueScript;
class ScriptSkipToggle;

class ScriptTestScene : public engine::Component, public ScriptSceneHost, public GameScriptHost {
public:
    static void Register();
    enum Phase { LOAD_PHASE = 0, RUN_PHASE = 1, END_PHASE = 2 };

    ScriptTestScene();
    ~ScriptTestScene() override;

    // --- scene fields ---
    QueScript* m_script = nullptr;
    std::string m_scriptAddress = "advsample";
    std::string m_textAddress = "textsample";
    std::string m_language;                // a string-grid column ("EN", "JA"); empty: --lang, else English
    std::vector<engine::Object*> m_chara;  // characters 1, 2 ...
    std::vector<engine::Object*> m_bg;     // backgrounds 100, 101 ...
    ScriptSkipToggle* m_skip = nullptr;
    engine::Object* m_scriptMaskBG = nullptr;
    engine::Image* m_scriptMask = nullptr;

    int m_phase = LOAD_PHASE;
    // Plays story script n ("adv" + n with its table "text" + n) from the start.
    void Play(int n);

    void Start() override;
    void Update(float dt) override;
    // Plays the script again from the start.
    void Restart();

    // ScriptSceneHost
    void PlayScriptSe(int seNo) override;
    void FadeInBgm(int bgmNo) override;
    void FadeOutBgm() override;
    void PlayVoiceClip(const std::string& name) override;
    bool HasVoicePack() const override { return false; }
    bool VoiceOn() const override { return false; }
    int Language() const override;
    std::string LanguageName() const override;
    bool HasFlag(int) const override { return false; }
    void OpenYesNoDialog(const std::string&) override {}
    int DialogAnswer() override { return 1; }
    void OpenStorePage() override {}
    bool IsGameScene() const override { return false; }

    // GameScriptHost
    IScriptChara* MainChara() override;
    IScriptChara* Chara2() override;
    void ShowScriptMask(bool on) override;
    void FireScriptTrigger(const std::string& trigger) override;
    float ScriptAnimTime(int layer) override;
    void FireBg101Trigger(const std::string& trigger) override;

private:
    std::unique_ptr<ParentSceneScript> m_parent;
    std::unique_ptr<GameSceneScript> m_game;
};
