/*
 * Start caches pointers to the shared objects, and the fade, sound, ad and dialog wrappers forward
 * to them, so they have an effect only after the base Start has run. The root objects are found as
 * a chain that stands or falls together, while the house banner is looked up apart and can be
 * present alone. Fades, ads, loading and the dialog follow one pattern: a call begins the work,
 * and a query is asked again later until it reports the end. Loading and saving share m_file, so a
 * new operation replaces the previous one's object.
 */
#include "shell/ParentScene.h"

#include <algorithm>

#include "config/Ads.h"
#include "config/Config.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "ports/MyBannerBase.h"
#include "shell/BOMatScript.h"
#include "shell/MainSceneClass.h"
#include "shell/PurposeWindow.h"
#include "shell/ScreenText.h"
#include "shell/UiAccess.h"
#include "state/GlobalData.h"
#include "state/QueFile.h"
#include "state/SaveData.h"

namespace {
// Inactive objects count too, so a shared object that is hidden at the moment is still found. Null
// when no world is current.
engine::Object* FindShared(const char* name) {
    engine::World* w = engine::World::Current();
    return w ? w->FindIncludingInactive(name) : nullptr;
}
}  // namespace

// Both are defined here because m_file holds a QueFile, which the header only declares; destroying
// it needs the full type.
ParentScene::ParentScene() = default;
ParentScene::~ParentScene() = default;

void ParentScene::Start() { FindSharedObjects(); }

// Each lookup after BOMat runs only if the one before it succeeded, so testing m_purposeWindow at
// the end covers the whole chain. The banner sits outside the chain and keeps its pointer when the
// chain fails.
void ParentScene::FindSharedObjects() {
    m_found = true;
    if (engine::Object* o = FindShared("MyBannerCanvas")) {
        m_myBanner = o->GetComponent<MyBannerBase>();
        if (m_myBanner) m_myBanner->InitPos(STANDARD_WIDTH, STANDARD_HEIGHT);
    }
    engine::Object* bo = FindShared("BOMat");
    m_bo = bo ? bo->GetComponent<BOMatScript>() : nullptr;
    engine::Object* cam = m_bo ? FindShared("MainSceneCamera") : nullptr;
    m_main_scene = cam ? cam->GetComponent<MainSceneClass>() : nullptr;
    engine::Object* pw = m_main_scene ? FindShared("PurposeWindow") : nullptr;
    m_purposeWindow = pw ? pw->GetComponent<PurposeWindow>() : nullptr;
    if (!m_purposeWindow) {
        // All or nothing: a scene without the root scene runs with every wrapper inert.
        m_bo = nullptr;
        m_main_scene = nullptr;
        return;
    }
    // The window keeps a single callback, so the controller that starts last receives the button
    // sounds. Guard ties the lambda to this controller's lifetime.
    m_purposeWindow->SetSePlay(Guard([this](int no) { PurposeWindowSePlay(no); }));
    m_main_scene->PrepareSe(m_sounds);
}

std::string ParentScene::GetSceneString(int scene) {
    switch (scene) {
    case BOOT_SCENE_ID: return "BootScene";
    case TITLE_SCENE_ID: return "TitleScene";
    case GAME_MAIN_SCENE_ID: return "GameMainScene";
    case RANKING_SCENE_ID: return "RankingScene";
    case CREDIT_SCENE_ID: return "CreditScene";
    case HELP_SCENE_ID: return "HelpScene";
    default: return "";
    }
}

// --- fades ---
void ParentScene::BWIn(float timer) {
    if (m_bo) m_bo->In(timer);
}
void ParentScene::BlackOut(float timer) {
    if (m_bo) m_bo->BlackOut(timer);
}
void ParentScene::WhiteOut(float timer) {
    if (m_bo) m_bo->WhiteOut(timer);
}
// True without a fade layer, so a scene that waits for the end of a fade moves on at once.
bool ParentScene::IsBWOIEnd() const { return !m_bo || m_bo->IsEnd(); }

// --- scenes ---
void ParentScene::NextScene(SCENE_NO scene) {
    // The int overload casts without a range check, so a number outside SCENE_NO arrives here and
    // is passed on as an empty name.
    if (m_main_scene) m_main_scene->NextScene(GetSceneString(scene));
}
void ParentScene::SetLoadingVisible(bool visible) {
    if (m_main_scene) m_main_scene->SetLoadingVisible(visible);
}
void ParentScene::SetDebugText(const std::string& text) {
    if (m_main_scene) m_main_scene->SetDebugText(text);
}

// --- music ---
bool ParentScene::IsBGMPlay() const { return m_main_scene && m_main_scene->IsBGMPlay(); }
void ParentScene::BGMPlay(int no) {
    if (m_main_scene) m_main_scene->BGMPlay(no);
}
void ParentScene::BGMPlay(const SoundClip& clip) {
    if (m_main_scene) m_main_scene->BGMPlay(clip);
}
void ParentScene::BGMStop() {
    if (m_main_scene) m_main_scene->BGMStop();
}
void ParentScene::BGMPause(bool pause) {
    if (m_main_scene) m_main_scene->BGMPause(pause);
}
void ParentScene::BGMFadePlay(int no) {
    // Asking again for the current music leaves it undisturbed.
    if (m_main_scene && no != m_main_scene->GetBgmNo()) m_main_scene->BGMFadePlay(no, FADE_TIME);
}
void ParentScene::BGMFadeStop() {
    if (m_main_scene) m_main_scene->BGMFadeStop(FADE_TIME);
}
void ParentScene::SetBGMVolume(float vol) {
    if (m_main_scene) m_main_scene->SetBGMVolume(vol);
}
void ParentScene::SetSEVolume(float vol) {
    if (m_main_scene) m_main_scene->SetSEVolume(vol);
}
void ParentScene::SetVoiceVolume(float vol) {
    if (m_main_scene) m_main_scene->SetVoiceVolume(vol);
}

// --- sound effects ---
bool ParentScene::IsSePlay(int no) const { return m_main_scene && m_main_scene->IsSePlay(no); }
bool ParentScene::IsAllSePlay() const { return m_main_scene && m_main_scene->IsAllSePlay(); }
void ParentScene::SEPlay(int no, const SoundClip& clip) {
    if (m_main_scene) m_main_scene->SEPlay(no, clip);
}
void ParentScene::SEPlay(int no, GLOBAL_DATA_DEFINE seNo) {
    if (m_main_scene) m_main_scene->SEPlay(no, int(seNo));
}
bool ParentScene::SEPlay(const SoundClip& clip) { return m_main_scene && m_main_scene->SEPlay(clip); }
bool ParentScene::SEPlay(GLOBAL_DATA_DEFINE seNo) { return m_main_scene && m_main_scene->SEPlay(int(seNo)); }
// The looping choice goes through SEPlayFree, not through the SEPlay call that the other overloads
// use.
bool ParentScene::SEPlay(GLOBAL_DATA_DEFINE seNo, bool loop) {
    return m_main_scene && m_main_scene->SEPlayFree(int(seNo), loop);
}
int ParentScene::GetSeNo() const { return m_main_scene ? m_main_scene->GetSeNo() : -1; }
void ParentScene::SeAllLoopStop() {
    if (m_main_scene) m_main_scene->SeAllLoopStop();
}
void ParentScene::VoicePlay(const std::string& name) {
    // This test comes before the request number rises, so a call made without a voice pack does
    // not cancel a voice still being decoded.
    if (!m_main_scene || !GlobalData::IsVoiceAsset()) return;
    // A frame never waits for a voice: a clip takes milliseconds to decode, a hostile one more.
    const int request = ++m_voiceRequest;
    GlobalData::LoadVoiceDataAsync(name, Guard([this, request](SoundClip clip) {
                                       // If voice A takes request 1 and voice B takes request 2
                                       // before A is decoded, A arrives with 1 against 2 and is
                                       // dropped, whichever finishes first. An empty clip, or a
                                       // scene without the root, also ends here in silence.
                                       if (request != m_voiceRequest || !clip || !m_main_scene) return;
                                       m_main_scene->VoicePlay(clip);
                                   }));
}

void ParentScene::KetteiSePlay() { SEPlay(GLOBAL_SE_OK_NO); }
void ParentScene::CancelSePlay() { SEPlay(GLOBAL_SE_CANCEL_NO); }
void ParentScene::CursorSePlay() { SEPlay(GLOBAL_SE_CURSOR_NO); }
void ParentScene::ClearSePlay() { SEPlay(GLOBAL_SE_CLEAR_NO); }
void ParentScene::PurposeWindowSePlay(int no) { SEPlay(no == 0 ? GLOBAL_SE_OK_NO : GLOBAL_SE_CANCEL_NO); }

// --- ads ---
void ParentScene::AdInit() {
    if (!m_main_scene) return;
    // The position in this list is the ad number. Entries 0 and 2 stay without a value, while
    // entry 4 has a value whose fields are all left at their defaults, which is not the same as
    // being absent.
    std::vector<std::optional<ADStringIDClass>> id(5);
    ADStringIDClass one;
    one.rewardID = config::AD1_REWARD_ID;
    one.interID = config::AD1_INTER_ID;
    one.rewardKey = config::AD1_REWARD_KEY;
    one.interKey = config::AD1_INTER_KEY;
    id[1] = one;
    ADStringIDClass three;
    three.rewardID = config::AD3_REWARD_ID;
    three.interID = config::AD3_INTER_ID;
    three.topBannerID = config::AD3_TOP_BANNER_ID;
    three.gameID = config::AD3_GAME_ID;
    id[3] = three;
    id[4] = ADStringIDClass{};
    m_main_scene->AdInit(HTML_ID, id);
    m_main_scene->SetRelease();
}
void ParentScene::BannerStart() {
    if (m_main_scene) m_main_scene->BannerStart();
}
void ParentScene::TopBannerStart() {
    if (m_main_scene) m_main_scene->TopBannerStart();
}
void ParentScene::BannerStop() {
    if (m_main_scene) m_main_scene->BannerStop();
}
void ParentScene::StartReward() {
    if (m_main_scene) m_main_scene->StartReward();
}
void ParentScene::StartInter() {
    if (m_main_scene) m_main_scene->StartInter();
}
// Without the root scene the reward counts as stopped, successful and failed all at once. A wait
// for the stop therefore ends immediately, and the caller's order of testing success and error
// decides which path it takes.
bool ParentScene::IsStopReward() const { return !m_main_scene || m_main_scene->IsStopReward(); }
bool ParentScene::IsSuccessReward() const { return !m_main_scene || m_main_scene->IsSuccessAd(); }
bool ParentScene::IsErrorReward() const { return !m_main_scene || m_main_scene->IsErrorAd(); }
bool ParentScene::IsStopInter() const { return !m_main_scene || m_main_scene->IsStopInter(); }

// --- house banner ---
void ParentScene::MyBannerStart() {
    if (m_myBanner) m_myBanner->StartBanner(HTML_ID, m_google, m_debug);
}
void ParentScene::MyBannerStop() {
    if (m_myBanner) m_myBanner->StopBanner();
}
// Without a house banner this is false while IsMyBannerSuccess is true, so the default differs
// from that of IsStopReward and IsStopInter.
bool ParentScene::IsMyBannerStop() const { return m_myBanner && m_myBanner->IsStop(); }
bool ParentScene::IsMyBannerSuccess() const { return !m_myBanner || m_myBanner->IsSuccess(); }

// --- settings ---
void ParentScene::SetFps(int fps) {
    // The clamped value is both stored and applied: a request for 5 becomes 3, one frame every
    // four refreshes. On a 60 Hz display, 1 gives 30 frames a second. The save file is not written
    // here.
    fps = std::clamp(fps, 0, 3);
    GlobalData::SetFps(fps);
    engine::platform::SetPresentationInterval(fps);
}

// --- save and load ---
void ParentScene::StartLoadData() {
    // The new QueFile replaces the one of any earlier load or save. The size limit goes along with
    // the request, so an oversized file is refused by the reader and shows up as damaged in
    // CheckLoadData.
    m_file = std::make_unique<QueFile>();
    m_file->LoadFileData(GLOBAL_DATA_CONST::SAVE_DATA_FILE_NAME, SaveData::MAX_FILE_BYTES);
}

// Meant to be polled after StartLoadData; it also answers 0 when no operation was ever started.
// The result is not used up: another call after the end decodes the same bytes and installs them
// again, overwriting settings changed since, so stop polling at the first answer other than 0.
int ParentScene::CheckLoadData() {
    if (!m_file || !m_file->IsEnd()) return 0;
    const auto& data = m_file->GetData();
    // No file: the defaults stay. A folder, a pipe or a huge file in its place is damaged.
    if (!data) return m_file->IsDamaged() ? -1 : 1;
    // Decoding finishes before anything is installed, so a record that cannot be read leaves the
    // current settings as they were.
    auto record = SaveData::SaveDataFromByte(*data);
    if (!record) return -1;
    GlobalData::SetSaveData(*record);
    return 1;
}

void ParentScene::StartSaveData() {
    // From here on m_file belongs to the save, so a pending load must have been collected through
    // CheckLoadData first.
    m_file = std::make_unique<QueFile>();
    m_file->SaveFileData(GLOBAL_DATA_CONST::SAVE_DATA_FILE_NAME, GlobalData::GetSaveBin());
}

// --- dialog ---
void ParentScene::StartWindow(const std::string& text, int buttonNum, const std::vector<std::string>& buttonText) {
    if (m_purposeWindow) m_purposeWindow->StartWindow(text, buttonNum, buttonText);
}
void ParentScene::StartYNWindow(const std::string& text) {
    // The order matters: yes is button 0 and no is button 1, the numbers GetWindowSelectButton
    // later answers.
    StartWindow(text, 2, {GlobalData::GetStringData("ST_YES"), GlobalData::GetStringData("ST_NO")});
}
int ParentScene::GetWindowSelectButton() const {
    // Without a dialog the answer is 1, which is "no" for a question of StartYNWindow, so the
    // caller neither waits forever nor takes the yes path.
    return m_purposeWindow ? m_purposeWindow->GetWindowSelectButton() : 1;
}

// --- texts ---
void ParentScene::SetText(const std::string& nodeName, const std::string& textId) {
    // The node is searched by name on every call, hidden ones included, so texts of a closed panel
    // can be set before it opens.
    engine::World* w = engine::World::Current();
    engine::Object* o = w ? w->FindIncludingInactive(nodeName) : nullptr;
    if (engine::Text* t = shell::FindText(o)) SetText(t, textId);
}
void ParentScene::SetText(engine::Text* text, const std::string& textId) {
    screens::SetText(text, GlobalData::GetStringData(textId));
}

void ParentScene::Register() {
    // The list has to be filled from the scene data before Start, because PrepareSe reads it
    // there.
    engine::Registry::Get().Register<ParentScene>("ParentScene").Field("sounds", &ParentScene::m_sounds);
}
