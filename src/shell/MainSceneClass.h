// MainSceneClass: the root controller on "MainSceneCamera": one game scene at a time beside the
// root scene, the sound channels, the loading indicator, the debug text and the ad facade.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "ports/AdPort.h"
#include "shell/SaveFailureNotice.h"
#include "shell/SoundChannels.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class BOMatScript;
class PurposeWindow;
class SoundList;

class MainSceneClass : public engine::Component {
public:
    static void Register();
    MainSceneClass();
    ~MainSceneClass() override;

    void Start() override;
    void Update(float dt) override;
    void LateUpdate(float dt) override;
    void OnDestroy() override;

    // Scenes.
    void NextScene(const std::string& next) { m_nextScene = next; }
    const std::string& CurrentScene() const { return m_scene; }
    void SetLoadingVisible(bool visible);
    void SetDebugText(const std::string& text);
    void SetDebugTextActive(bool active);
    void SetRelease();

    // Ads.
    void AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id);
    void BannerStart();
    void TopBannerStart();
    void BannerStop();
    void StartReward();
    void StartInter();
    bool IsStopReward() const;
    bool IsStopInter() const;
    bool IsSuccessAd() const;
    bool IsErrorAd() const;

    // Music.
    void BGMPlay(int no) { m_channels.BGMPlay(no); }
    void BGMPlay(const SoundClip& clip) { m_channels.BGMPlay(clip); }
    void BGMFadePlay(int no, float t) { m_channels.BGMFadePlay(no, t); }
    void BGMFadePlay(const SoundClip& clip, float t) { m_channels.BGMFadePlay(clip, t); }
    void BGMStop() { m_channels.BGMStop(); }
    void BGMFadeStop(float t) { m_channels.BGMFadeStop(t); }
    void BGMPause(bool pause) { m_channels.BGMPause(pause); }
    bool IsBGMPlay() const { return m_channels.IsBGMPlay(); }
    int GetBgmNo() const { return m_channels.GetBgmNo(); }

    // Sound effects.
    void SEPlay(int no, const SoundClip& clip, bool loop = false) { m_channels.SEPlay(no, clip, loop); }
    void SEPlay(int no, int seNo, bool loop = false) { m_channels.SEPlayNo(no, seNo, loop); }
    bool SEPlay(const SoundClip& clip, bool loop = false) { return m_channels.SEPlay(clip, loop); }
    bool SEPlay(int seNo) { return m_channels.SEPlayNo(seNo, false); }
    bool SEPlayFree(int seNo, bool loop) { return m_channels.SEPlayNo(seNo, loop); }
    int GetSeNo() const { return m_channels.GetSeNo(); }
    void SeStop(int no) { m_channels.SeStop(no); }
    void SeAllLoopStop() { m_channels.SeAllLoopStop(); }
    bool IsSePlay(int no) const { return m_channels.IsSePlay(no); }
    bool IsAllSePlay() const { return m_channels.IsAllSePlay(); }

    // Voice and volumes.
    void VoicePlay(const SoundClip& clip) { m_channels.VoicePlay(clip); }
    void SetBGMVolume(float vol) { m_channels.SetBGMVolume(vol); }
    void SetSEVolume(float vol) { m_channels.SetSEVolume(vol); }
    void SetVoiceVolume(float vol) { m_channels.SetVoiceVolume(vol); }

    // Starts decoding the sound effects of these numbers that are not decoded or decoding yet; a
    // scene asks for those it plays when it loads.
    void PrepareSe(const std::vector<int>& seNos);

    // Extra clip lists.
    void LoadSoundList(const std::string& name);
    void SetSoundList(SoundList* list);

    SoundChannels& Channels() { return m_channels; }
    AdPort* Ads() { return m_adClass.get(); }

    // Editor values.
    float SCREEN_WIDTH = 540;
    float SCREEN_HEIGHT = 960;
    // Clip files below assets/ (or a sound list file "audio/sounds.json" in m_soundFile).
    std::vector<std::string> m_bgmFiles;
    std::vector<std::string> m_seFiles;
    std::string m_soundFile;
    engine::Object* m_mixerObject = nullptr;  // holder of the audio mixer; default: this object

    // State.
    std::string m_scene;
    std::string m_nextScene;
    int m_switchCount = 0;  // scene switches so far (automation watches it)
    engine::Object* m_loadingAnim = nullptr;
    engine::Text* m_debugText = nullptr;
    engine::Object* m_debugTextObject = nullptr;
    QueHttp* m_adHttp = nullptr;
    AdNetwork4Listener* m_adNetwork4Listener = nullptr;
    engine::Vec2 m_screenSize{0, 0};
    BOMatScript* m_bo = nullptr;
    PurposeWindow* m_purposeWindow = nullptr;
    SoundList* m_soundList = nullptr;

private:
    void SwitchScene();
    void RouteBackKey();
    engine::Vec2 ScreenPixels() const;

    SoundChannels m_channels;
    std::vector<std::string> m_seNames;  // the sound-effect list's files
    std::vector<bool> m_sePrepared;      // decoding was started for the number
    std::unique_ptr<AdPort> m_adClass;
    SaveFailureNotice m_saveFailure;
    struct EngineAudio;  // the engine's sources and mixer behind the channels
    std::unique_ptr<EngineAudio> m_audio;
};
