#include "shell/MainSceneClass.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "shell/AdClassStandIn.h"
#include "shell/BOMatScript.h"
#include "shell/BackKeyTarget.h"
#include "shell/CameraAwake.h"
#include "shell/EngineSound.h"
#include "shell/PurposeWindow.h"
#include "shell/ScreenText.h"
#include "shell/SoundList.h"
#include "shell/UiAccess.h"

struct MainSceneClass::EngineAudio {
    EngineSound sound;
};

MainSceneClass::MainSceneClass() = default;
MainSceneClass::~MainSceneClass() = default;

engine::Vec2 MainSceneClass::ScreenPixels() const {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {SCREEN_WIDTH, SCREEN_HEIGHT};
    return {float(e->GetInput().ScreenWidth()), float(e->GetInput().ScreenHeight())};
}

void MainSceneClass::Start() {
    m_screenSize = ScreenPixels();
    CameraAwake::SetScreenSize(SCREEN_WIDTH, SCREEN_HEIGHT);

    m_audio = std::make_unique<EngineAudio>();
    m_audio->sound.Collect(*GetObject(), m_mixerObject ? m_mixerObject : GetObject());
    m_channels.SetSources(m_audio->sound.Sources());
    m_channels.SetMixer(m_audio->sound.Mixer());
    // Music streams from its files; a sound effect is decoded when a scene that plays it loads
    // (PrepareSe), so the first frame waits for neither.
    std::vector<std::string> bgmNames = m_bgmFiles;
    m_seNames = m_seFiles;
    EngineSound::ReadClipNames(m_soundFile, bgmNames, m_seNames);
    std::vector<SoundClip> bgm = EngineSound::OpenMusic(bgmNames), se(m_seNames.size());
    m_sePrepared.assign(m_seNames.size(), false);
    m_channels.SetClipLists(std::move(bgm), std::move(se));

    if (engine::World* w = engine::World::Current()) {
        m_loadingAnim = w->FindIncludingInactive("LoadingAnim");
        m_debugTextObject = w->FindIncludingInactive("DebugText");
        m_debugText = shell::FindText(m_debugTextObject);
        if (engine::Object* bo = w->FindIncludingInactive("BOMat")) m_bo = bo->GetComponent<BOMatScript>();
        if (engine::Object* pw = w->FindIncludingInactive("PurposeWindow"))
            m_purposeWindow = pw->GetComponent<PurposeWindow>();
    }
    m_adClass = MakeAdClass();
    m_nextScene = "BootScene";
}

void MainSceneClass::Update(float dt) {
    if (m_adClass) m_adClass->Update(dt);
    engine::Vec2 px = ScreenPixels();
    // Only remembered: cameras are sized when they wake, never mid-scene.
    if (px.x != m_screenSize.x || px.y != m_screenSize.y) m_screenSize = px;
    if (m_scene != m_nextScene) SwitchScene();
    m_channels.CheckVoiceEnd();
    m_saveFailure.Step(m_purposeWindow);
    RouteBackKey();
}

void MainSceneClass::RouteBackKey() {
    // The back key goes where a tap would: to the dialog while one is open (it lies above the
    // fade layer), else nowhere while the fade layer swallows taps, else to the current scene's
    // controller (on the object named after its scene).
    engine::Engine* e = engine::Engine::Current();
    if (!e || !e->GetInput().BackPressed()) return;
    if (m_purposeWindow && m_purposeWindow->IsOpen()) return m_purposeWindow->OnBackKey();
    if (m_bo && m_bo->SwallowsInput()) return;
    engine::Scene* scene = e->GetWorld().FindScene(m_scene);
    engine::Object* holder = scene ? scene->Find(m_scene) : nullptr;
    if (BackKeyTarget* controller = holder ? holder->GetComponent<BackKeyTarget>() : nullptr) controller->OnBackKey();
}

void MainSceneClass::LateUpdate(float dt) { m_channels.StepFade(dt); }

void MainSceneClass::OnDestroy() {
    m_channels.SetSources({});
    m_channels.SetMixer(nullptr);
    m_channels.SetExtraLists(nullptr);
}

void MainSceneClass::SwitchScene() {
    engine::Engine* e = engine::Engine::Current();
    SetLoadingVisible(true);
    // A scene still loading is unloaded by its own completion below.
    if (e && !m_scene.empty() && e->GetWorld().FindScene(m_scene)) e->Scenes().UnloadSceneAsync(m_scene);
    m_scene = m_nextScene;
    ++m_switchCount;
    engine::Log("scene: " + m_scene);
    if (e && !m_scene.empty()) {
        auto op = e->Scenes().LoadSceneAsync(m_scene);
        // Not owned by this controller: a scene that arrives after the root is gone must still go.
        op->Completed = [this, alive = Token(), name = m_scene](engine::AsyncOp& done) {
            if (!done.Succeeded()) {
                engine::Log("scene '" + name + "' could not be loaded");
                return;
            }
            // Replaced while it was loading: it must not stay beside the new one.
            engine::Engine* eng = engine::Engine::Current();
            if (eng && (alive.expired() || m_scene != name)) eng->Scenes().UnloadSceneAsync(name);
        };
    }
}

void MainSceneClass::SetLoadingVisible(bool visible) {
    if (m_loadingAnim) m_loadingAnim->SetActive(visible);
}

void MainSceneClass::SetDebugText(const std::string& text) { screens::SetText(m_debugText, text); }

void MainSceneClass::SetDebugTextActive(bool active) {
    if (m_debugText && m_debugTextObject) m_debugTextObject->SetActive(active);
}

void MainSceneClass::SetRelease() { SetDebugTextActive(false); }

// --- ads ---
void MainSceneClass::AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id) {
    if (m_adClass) m_adClass->AdInit(apiID, id, m_adHttp, m_adNetwork4Listener);
}
void MainSceneClass::BannerStart() {
    if (m_adClass) m_adClass->BannerStart();
}
void MainSceneClass::TopBannerStart() {
    if (m_adClass) m_adClass->TopBannerStart();
}
void MainSceneClass::BannerStop() {
    if (m_adClass) m_adClass->BannerStop();
}
void MainSceneClass::StartReward() {
    if (m_adClass) m_adClass->StartReward();
}
void MainSceneClass::StartInter() {
    if (m_adClass) m_adClass->StartInter();
}
bool MainSceneClass::IsStopReward() const { return !m_adClass || m_adClass->IsStopReward(); }
bool MainSceneClass::IsStopInter() const { return !m_adClass || m_adClass->IsStopInter(); }
bool MainSceneClass::IsSuccessAd() const { return m_adClass && m_adClass->IsSuccessAd(); }
bool MainSceneClass::IsErrorAd() const { return !m_adClass || m_adClass->IsErrorAd(); }

void MainSceneClass::PrepareSe(const std::vector<int>& seNos) {
    for (int no : seNos) {
        if (no < 0 || size_t(no) >= m_sePrepared.size() || m_sePrepared[size_t(no)]) continue;
        m_sePrepared[size_t(no)] = true;
        EngineSound::DecodeAsync(m_seNames[size_t(no)],
                                 Guard([this, no](SoundClip clip) { m_channels.SetSeClip(no, std::move(clip)); }));
    }
}

// --- extra sound lists ---
void MainSceneClass::LoadSoundList(const std::string& name) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    auto op = e->GetAssets().Instantiate(name, GetObject());
    op->SetOwner(*this);
    op->Completed = [this, name](engine::AsyncOp& done) {
        engine::Object* o = done.Succeeded() ? static_cast<engine::InstanceLoad&>(done).Result() : nullptr;
        SoundList* list = o ? o->GetComponent<SoundList>() : nullptr;
        if (!list) {
            engine::Log("sound list '" + name + "' has no SoundList");
            return;
        }
        SetSoundList(list);
    };
}

void MainSceneClass::SetSoundList(SoundList* list) {
    m_soundList = list;
    m_channels.SetExtraLists(list ? &list->m_lists : nullptr);
}

void MainSceneClass::Register() {
    engine::Registry::Get()
        .Register<MainSceneClass>("MainSceneClass")
        .Field("SCREEN_WIDTH", &MainSceneClass::SCREEN_WIDTH)
        .Field("SCREEN_HEIGHT", &MainSceneClass::SCREEN_HEIGHT)
        .Field("bgmFiles", &MainSceneClass::m_bgmFiles)
        .Field("seFiles", &MainSceneClass::m_seFiles)
        .Field("soundFile", &MainSceneClass::m_soundFile)
        .Field("mixer", &MainSceneClass::m_mixerObject)
        .State("m_scene", &MainSceneClass::m_scene)
        .State("m_nextScene", &MainSceneClass::m_nextScene)
        .State("m_switchCount", &MainSceneClass::m_switchCount)
        .Op("SetRelease", &MainSceneClass::SetRelease);
}
