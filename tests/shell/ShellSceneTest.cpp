// The shell on the real root scene: scene switching, the scene base with and without the shared
// objects, the fade layer, the dialog and the boot scene's phases.
#include <gtest/gtest.h>

#include <zip.h>

#include <iterator>

#include "ShellFixture.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/Image.h"
#include "shell/BOMatScript.h"
#include "shell/BootScene.h"
#include "shell/MainSceneClass.h"
#include "shell/ParentScene.h"
#include "shell/PurposeWindow.h"
#include "state/QueFile.h"

namespace {

// Drives the shell's shared objects frame by frame, either in the real root scene or in a bare
// scene that lacks them. Tests act through a ProbeScene, as a game scene would, and then read the
// state of the main scene, the fade layer, the dialog or the sound sources. Requests take effect
// in later frames and file or sound work finishes on its own time, so tests run a known number of
// frames or wait with Until. The Dialog tests start once the boot has asked for the title, while
// the Boot tests prepare the data folder first and then watch the boot itself.
constexpr float DT = 1.0f / 60;

// A scene controller with the protected steps opened for the tests.
class ProbeScene : public ParentScene {
public:
    using ParentScene::CheckLoadData;
    using ParentScene::StartLoadData;
};

class Shell : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The counter runs 2, 1, 0 over two frames: the first presses, the second releases. The
        // hook feeds the input inside the frame, so a tap passes through the same path as a
        // player's.
        m_engine->AddInputHook([this](engine::Engine& e) {
            if (m_tap == 2) e.GetInput().MouseButton(0, true);
            if (m_tap == 1) e.GetInput().MouseButton(0, false);
            if (m_tap > 0) --m_tap;
        });
    }
    // Press now (next frame's input) and release a frame later.
    void Tap() { m_tap = 2; }
    MainSceneClass* Main() { return Find<MainSceneClass>("MainSceneCamera"); }
    // A scene controller that plays the sound effects of these numbers.
    ProbeScene* AddProbe(std::vector<int> sounds = {}) {
        engine::Object* o = m_engine->GetWorld().RootScene()->CreateRoot("Probe");
        auto* p = o->AddComponent<ProbeScene>();
        p->m_sounds = std::move(sounds);
        Frames(1);  // Start finds the shared objects
        return p;
    }
    float MixerDb(const char* name) {
        // Starts at 1, a level no test expects, so a lookup that leaves it alone cannot pass by
        // chance.
        float db = 1;
        m_engine->Audio().Mixer().GetFloat(name, db);
        return db;
    }
    // The clip file of the SE slot now playing, or "".
    std::string PlayingSe() {
        auto sources = Obj("MainSceneCamera")->GetComponents<engine::AudioSource>();
        // The effect slots begin at index 2; index 0 is the music source. If several effects
        // overlap, only the lowest slot is reported.
        for (size_t i = 2; i < sources.size(); ++i)
            if (sources[i]->IsPlaying() && sources[i]->Clip()) return sources[i]->Clip()->Name();
        return "";
    }
    int m_tap = 0;
};

TEST_F(Shell, FirstFrameLoadsTheBootSceneAndShowsTheLoadingIndicator) {
    ASSERT_TRUE(LoadMain());
    // Turned off by hand so that finding it on again proves the scene switch did it.
    Obj("LoadingAnim")->SetActive(false);
    Frames(1);
    EXPECT_EQ(Main()->m_scene, "BootScene");
    EXPECT_EQ(Main()->m_switchCount, 1);
    EXPECT_TRUE(Obj("LoadingAnim")->ActiveSelf());
    ASSERT_TRUE(Until([&] { return m_engine->GetWorld().FindScene("BootScene") != nullptr; }));
}

TEST_F(Shell, SameSceneChangesNothingAndTheLastOfTwoRequestsWins) {
    ASSERT_TRUE(LoadMain());
    Frames(3);
    Obj("LoadingAnim")->SetActive(false);
    // This scene is already the current one, so the request must neither count as a switch nor
    // bring the indicator back.
    Main()->NextScene("BootScene");
    Frames(1);
    EXPECT_EQ(Main()->m_switchCount, 1);
    EXPECT_FALSE(Obj("LoadingAnim")->ActiveSelf());

    // Both requests come before a frame runs, so only the second is acted on: the count goes from
    // 1 to 2, not to 3.
    Main()->NextScene("TitleScene");
    Main()->NextScene("Gallery");
    Frames(1);
    EXPECT_EQ(Main()->m_scene, "Gallery");
    EXPECT_EQ(Main()->m_switchCount, 2);
    EXPECT_TRUE(Obj("LoadingAnim")->ActiveSelf());
    // The new scene has to be in and the old one out; either condition alone would also hold
    // partway through the switch.
    ASSERT_TRUE(Until([&] {
        auto& w = m_engine->GetWorld();
        return w.FindScene("Gallery") && !w.FindScene("BootScene");
    })) << m_engine->GetWorld().Scenes().size()
        << " " << bool(m_engine->GetWorld().FindScene("Gallery"));

    // A number without a scene unloads the current one and loads none.
    ProbeScene* p = AddProbe();
    ASSERT_TRUE(p->HasSharedObjects());
    // Only the translation from number to name is checked here. The next request replaces this one
    // before a frame runs, so the game scene is not loaded.
    p->NextScene(GAME_MAIN_SCENE_ID);
    EXPECT_EQ(Main()->m_nextScene, "GameMainScene");
    p->NextScene(7);
    Frames(1);
    EXPECT_EQ(Main()->m_scene, "");
    ASSERT_TRUE(Until([&] { return m_engine->GetWorld().FindScene("Gallery") == nullptr; }));
    // The one scene left is the root scene, which holds the shared objects.
    EXPECT_EQ(m_engine->GetWorld().Scenes().size(), 1u);
}

TEST_F(Shell, SceneBaseWithoutSharedObjectsAnswersDefaults) {
    m_engine->GetWorld().CreateScene("Bare");
    // A fade layer alone is not enough: it is all the shared objects or none.
    engine::Object* bo = m_engine->GetWorld().RootScene()->CreateRoot("BOMat");
    bo->AddComponent<engine::Image>();
    bo->AddComponent<BOMatScript>();
    ProbeScene* p = AddProbe();
    EXPECT_FALSE(p->HasSharedObjects());
    EXPECT_EQ(p->m_bo, nullptr);
    // Without the shared objects a fade counts as finished, even right after BlackOut, so a
    // controller waiting for it moves on instead of hanging.
    EXPECT_TRUE(p->IsBWOIEnd());
    p->BlackOut(0.5f);
    EXPECT_TRUE(p->IsBWOIEnd());
    EXPECT_FALSE(p->IsBGMPlay());
    EXPECT_EQ(p->GetSeNo(), -1);
    EXPECT_FALSE(p->SEPlay(GLOBAL_SE_OK_NO));
    EXPECT_FALSE(p->IsSePlay(0));
    EXPECT_FALSE(p->IsAllSePlay());
    // The reward queries all answer true, so a wait on any of them ends at once. Success and error
    // are true together, so these defaults do not tell a caller how it went.
    EXPECT_TRUE(p->IsStopReward());
    EXPECT_TRUE(p->IsSuccessReward());
    EXPECT_TRUE(p->IsErrorReward());
    EXPECT_TRUE(p->IsStopInter());
    // The default equals the answer of a dialog's second button, the one that plays the cancel
    // sound, and not the -1 that means no answer yet.
    EXPECT_EQ(p->GetWindowSelectButton(), 1);
    EXPECT_FALSE(p->IsMyBannerStop());
    EXPECT_TRUE(p->IsMyBannerSuccess());
    // With nobody to receive them these requests must simply vanish; the scene count after a frame
    // shows that nothing was loaded.
    p->NextScene(TITLE_SCENE_ID);
    p->StartYNWindow("x");
    p->VoicePlay("boy01");
    Frames(1);
    EXPECT_EQ(m_engine->GetWorld().Scenes().size(), 1u);
}

TEST_F(Shell, SetFpsClampsStoresAndSetsThePresentationInterval) {
    m_engine->GetWorld().CreateScene("Bare");
    ProbeScene* p = AddProbe();
    // The range is 0 to 3. Neighbouring cases expect different results, so from the second case on
    // a call that stored nothing would fail.
    for (auto [in, out] : {std::pair{-3, 0}, {9, 3}, {2, 2}, {0, 0}, {3, 3}}) {
        p->SetFps(in);
        EXPECT_EQ(GlobalData::GetFps(), out) << "SetFps(" << in << ")";
        EXPECT_EQ(engine::platform::PresentationInterval(), out) << "SetFps(" << in << ")";
    }
}

TEST_F(Shell, LoadWithoutFileKeepsDefaultsAndUnusableFilesAreRejected) {
    m_engine->GetWorld().CreateScene("Bare");
    ProbeScene* p = AddProbe();
    p->StartLoadData();
    // CheckLoadData gives 0 while the load is running, 1 when the game can go on and -1 when the
    // file is refused. A missing file counts as 1 and leaves the defaults.
    ASSERT_TRUE(Until([&] { return p->CheckLoadData() != 0; }));
    EXPECT_EQ(p->CheckLoadData(), 1);
    EXPECT_EQ(GlobalData::GetSaveBin(), SaveData::SaveDataToByte(SaveData{}));
    // Too short, far too long (a file no save can be), and a folder in the file's place.
    struct Case {
        const char* what;
        size_t size;
        int result;
    } cases[] = {{"10 bytes", 10, -1},
                 {"64 bytes", SaveData::MAX_FILE_BYTES, 1},
                 {"65 bytes", SaveData::MAX_FILE_BYTES + 1, -1}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = SaveData::SaveDataToByte(SaveData{});
        // Cuts the default block to 10 bytes or pads it with zeros. At 64 bytes the padded block
        // still loads, so extra bytes within the limit are accepted.
        bytes.resize(c.size, 0);
        WriteData("save.bin", bytes);
        // The same controller loads again each time, so this call must drop the previous result,
        // or the wait below would end at once with the last case's answer.
        p->StartLoadData();
        ASSERT_TRUE(Until([&] { return p->CheckLoadData() != 0; })) << c.what;
        EXPECT_EQ(p->CheckLoadData(), c.result) << c.what;
    }
    // The 65-byte file from the last case has to go first, as a folder cannot be created under a
    // name that is taken.
    std::filesystem::remove(engine::platform::DataDir() + "save.bin");
    std::filesystem::create_directory(engine::platform::DataDir() + "save.bin");
    p->StartLoadData();
    ASSERT_TRUE(Until([&] { return p->CheckLoadData() != 0; }));
    EXPECT_EQ(p->CheckLoadData(), -1) << "a folder named save.bin";
}

// Voices come from the asset worker: the call returns at once, the clip starts a few frames later,
// a newer request wins over one still decoding, and a hostile clip is refused without playing.
TEST_F(Shell, VoicesDecodeOffTheFrameAndTheNewestRequestWins) {
    std::ifstream in(std::string(LOCKBOX_SOURCE_DIR) + "/assets/audio/se/se00_ok.ogg", std::ios::binary);
    const std::vector<uint8_t> ogg((std::istreambuf_iterator<char>(in)), {});
    // A WAV whose data chunk claims 4 GiB.
    std::vector<uint8_t> wav = {'R', 'I', 'F', 'F', 0,  0, 0,   0,   'W', 'A',  'V',  'E',  'f',  'm',  't',
                                ' ', 16,  0,   0,   0,  1, 0,   1,   0,   0x22, 0x56, 0,    0,    0x44, 0xAC,
                                0,   0,   2,   0,   16, 0, 'd', 'a', 't', 'a',  0xF0, 0xFF, 0xFF, 0xFF};
    // Only 2000 bytes follow the header, far fewer than the size it claims, so a decoder that
    // believed the header would ask for far too much memory or read past the end.
    wav.resize(wav.size() + 2000, 0);
    int err = 0;
    zip* z = zip_open(GlobalData::VoiceFilePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    // The last argument of zip_source_buffer leaves the bytes owned by the vectors, and libzip
    // reads them when the archive is closed, so both vectors must live until zip_close returns.
    for (auto [name, bytes] : {std::pair{"boy01.ogg", &ogg}, {"boy02.wav", &wav}, {"boy03.ogg", &ogg}})
        zip_file_add(z, name, zip_source_buffer(z, bytes->data(), bytes->size(), 0), 0);
    ASSERT_EQ(zip_close(z), 0);
    ASSERT_TRUE(LoadMain());
    ASSERT_TRUE(Until([&] { return Main() && Main()->m_nextScene == "TitleScene"; }));
    // Empties the worker's queue, so that a pending count of 0 further down speaks for the voice
    // jobs.
    AwaitClips();
    GlobalData::InitVoiceAsset();
    ASSERT_TRUE(GlobalData::IsVoiceAsset());
    ProbeScene* p = AddProbe();
    engine::AudioSource* voice = nullptr;
    // The voice source is picked by its mixer group, so the test does not depend on its place
    // among the sources.
    for (auto* s : Obj("MainSceneCamera")->GetComponents<engine::AudioSource>())
        if (s->Group() == "Voice") voice = s;
    ASSERT_TRUE(voice);
    auto playing = [&] { return voice->IsPlaying() && voice->Clip() ? voice->Clip()->Name() : std::string(); };

    p->VoicePlay("boy01");
    EXPECT_EQ(playing(), "") << "nothing is decoded inside the call";
    ASSERT_TRUE(Until([&] { return playing() == "boy01"; }));
    // Old lines are dropped so that a match for boy02 can only come from this request.
    engine::ClearLog();
    p->VoicePlay("boy02");
    // A refused clip never starts, so the test waits for the worker to finish instead of for
    // playback; the extra frame lets the result be handled.
    ASSERT_TRUE(Until([&] { return m_engine->GetAssets().PendingCount() == 0; }));
    Frames(1);
    EXPECT_TRUE(engine::LogContains("boy02")) << "the hostile clip is refused with a reason";
    EXPECT_NE(playing(), "boy02");
    // No frame runs between the two requests, so the second is made before the first can have been
    // delivered and played.
    p->VoicePlay("boy03");
    p->VoicePlay("boy01");
    GlobalData::UnloadVoiceAsset();  // the jobs keep the pack they read from
    ASSERT_TRUE(Until([&] { return m_engine->GetAssets().PendingCount() == 0; }));
    Frames(1);
    EXPECT_EQ(playing(), "boy01");
    EXPECT_TRUE(voice->Clip() && voice->Clip()->Name() == "boy01") << "boy03 was asked before boy01 and never plays";
}

TEST_F(Shell, FadeLayerTimingsAndTapSwallowing) {
    m_engine->GetWorld().CreateScene("Bare");
    engine::Object* o = m_engine->GetWorld().RootScene()->CreateRoot("BOMat");
    auto* img = o->AddComponent<engine::Image>();
    img->m_color = {1, 1, 1, 1};
    img->m_raycastTarget = false;
    auto* bo = o->AddComponent<BOMatScript>();
    Frames(1);
    EXPECT_TRUE(bo->IsEnd());  // a finished cover before any fade

    bo->BlackOut(0.5f);
    EXPECT_TRUE(img->m_raycastTarget);
    // The call itself clears the cover and blocks taps; it does not wait for the next frame.
    EXPECT_FLOAT_EQ(img->m_color.a, 0);
    // A frame lasts 1/60 s, so 15 frames are 0.25 s, half of the 0.5 s fade, and the cover stands
    // at 0.5.
    Frames(15);
    EXPECT_NEAR(bo->m_alpha, 0.5f, 1e-4);
    EXPECT_NEAR(img->m_color.a, 0.5f, 1e-4);
    EXPECT_EQ(img->m_color.r, 0);
    EXPECT_FALSE(bo->IsEnd());
    Frames(15);
    EXPECT_TRUE(bo->IsEnd());

    bo->In(0.5f);
    // One frame short of the 30 that 0.5 s takes, so a little of the cover is left and taps must
    // still be caught.
    Frames(29);
    EXPECT_GT(bo->m_alpha, 0);
    EXPECT_TRUE(img->m_raycastTarget);  // taps pass only once the reveal has finished
    Frames(1);
    EXPECT_TRUE(bo->IsEnd());
    EXPECT_FALSE(img->m_raycastTarget);

    bo->WhiteOut(0.2f);
    EXPECT_EQ(img->m_color.g, 1);
    // The 0.2 s fade needs 12 frames; 20 make sure the cover is complete before it is lifted.
    Frames(20);
    // Even a reveal of zero length ends in the next frame and not in the call, so a caller may ask
    // IsEnd straight away and still see it running.
    bo->In(0);
    EXPECT_FALSE(bo->IsEnd());
    Frames(1);
    EXPECT_TRUE(bo->IsEnd());
}

TEST_F(Shell, MusicAskedAgainRunsOnAndStartsAgainAfterFadeStop) {
    ASSERT_TRUE(LoadMain());
    Frames(1);
    AwaitClips();
    ProbeScene* p = AddProbe();
    ASSERT_TRUE(p->HasSharedObjects());
    auto* bgm = Obj("MainSceneCamera")->GetComponents<engine::AudioSource>()[0];
    p->BGMFadePlay(ParentScene::BGM_TITLE);
    // Thirty frames are half a second of play, so a position above 0.4 shows that the music is
    // really running.
    Frames(30);
    EXPECT_EQ(Main()->GetBgmNo(), 0);
    ASSERT_TRUE(p->IsBGMPlay());
    float t = bgm->Time();
    EXPECT_GT(t, 0.4f);
    p->BGMFadePlay(ParentScene::BGM_TITLE);
    Frames(1);
    EXPECT_GT(bgm->Time(), t);  // not restarted
    p->BGMFadeStop();
    // The number is cleared at once, although the stop is a fade. That is why the same music asked
    // for next counts as new and begins again from the start.
    EXPECT_EQ(Main()->GetBgmNo(), -1);
    p->BGMFadePlay(0);
    Frames(1);
    EXPECT_EQ(Main()->GetBgmNo(), 0);
    EXPECT_LT(bgm->Time(), 0.1f);  // started again
}

TEST_F(Shell, MusicStreamsAndEachSceneDecodesOnlyTheSoundEffectsItPlays) {
    ASSERT_TRUE(LoadMain());
    Frames(1);
    AwaitClips();
    SoundChannels& ch = Main()->Channels();
    for (int no = 0; no < 4; ++no) {
        SoundClip music = ch.BgmClip(no);
        ASSERT_TRUE(music) << "music " << no;
        EXPECT_TRUE(music->IsStreamed()) << "music " << no;
        EXPECT_GT(music->Length(), 10.0f) << "music " << no;
        // No decoded frames are held in memory although the length is known, which is what tells a
        // streamed clip from one decoded whole.
        EXPECT_EQ(music->Frames(), 0u) << "music " << no << " was decoded whole";
    }
    // The boot scene plays only the dialog's confirm and cancel sounds.
    ASSERT_TRUE(Until([&] { return m_engine->GetWorld().FindScene("BootScene") != nullptr; }));
    Frames(1);
    AwaitClips();
    for (int no = 0; no < GLOBAL_SE_MAX; ++no)
        EXPECT_EQ(bool(ch.SeClip(no)), no == GLOBAL_SE_OK_NO || no == GLOBAL_SE_CANCEL_NO) << "sound " << no;
    // Confirm is already loaded and the key sound is new. Cancel is not in this list yet must stay
    // loaded, and 99 must leave the set as the loop below expects it.
    AddProbe({GLOBAL_SE_OK_NO, GLOBAL_SE_KEY_NO, 99});
    AwaitClips();
    for (int no = 0; no < GLOBAL_SE_MAX; ++no)
        EXPECT_EQ(bool(ch.SeClip(no)), no == GLOBAL_SE_OK_NO || no == GLOBAL_SE_CANCEL_NO || no == GLOBAL_SE_KEY_NO)
            << "sound " << no;
}

class Dialog : public Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        ASSERT_TRUE(LoadMain());
        // The boot's controller is the dialog's sound callback until it hands over.
        ASSERT_TRUE(Until([&] { return Main() && Main()->m_nextScene == "TitleScene"; }));
        // Added only after the boot has asked for the title, so that the dialog no longer answers
        // to the boot's controller when the tests open it.
        p = AddProbe();
        w = Find<PurposeWindow>("PurposeWindow");
        ASSERT_TRUE(w);
        // Let the animator's controller arrive.
        ASSERT_TRUE(Until([&] { return w->m_anim && !w->m_anim->GetCurrentStateName(0).empty(); }));
    }
    // Both pointers belong to the engine, which TearDown destroys, so they must not be deleted
    // here or kept beyond the test.
    ProbeScene* p = nullptr;
    PurposeWindow* w = nullptr;
};

TEST_F(Dialog, ButtonlessWindowIgnoresTapsWhileOpeningAndClosesOnTheFirstTapAfter) {
    // With the shared objects present, -1 means that there is no answer; without them the same
    // call gives 1.
    EXPECT_EQ(p->GetWindowSelectButton(), -1);  // nothing opened yet
    p->StartWindow("hello", 0, {});
    EXPECT_FALSE(Obj("Button2Node")->ActiveSelf());
    Tap();
    // Three frames cover the press and the release, so the whole tap falls within the opening
    // animation.
    Frames(3);
    EXPECT_EQ(w->m_status, PurposeWindow::PURPOSE_STATUS_START_ANIM);
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    EXPECT_EQ(PlayingSe(), "");
    Tap();
    Frames(2);
    // The closing steps follow each other quickly, so after two frames the status may already be
    // past this one; the comparison relies on the order of the status values.
    EXPECT_GE(w->m_status, PurposeWindow::PURPOSE_STATUS_END_ANIM_INIT);
    EXPECT_NE(PlayingSe().find("se00_ok"), std::string::npos) << PlayingSe();
    Frames(1);
    EXPECT_EQ(w->m_anim->GetCurrentStateName(0), PurposeWindow::EXIT_STATE);
    // The answer is held back until the window has closed, so a controller that polls it cannot
    // act while the dialog is still on screen.
    EXPECT_EQ(p->GetWindowSelectButton(), -1);
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_NON_INIT; }));
    EXPECT_EQ(p->GetWindowSelectButton(), 0);
    EXPECT_FALSE(Obj("PurposeWindow/Window")->ActiveSelf());
}

TEST_F(Dialog, SecondButtonPlaysCancelAndTheFirstClickDecides) {
    p->StartYNWindow("Sure?");
    EXPECT_TRUE(Obj("Button2Node")->ActiveSelf());
    w->OnClickButton0();  // still opening: ignored
    EXPECT_EQ(w->m_select, 0);
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    w->OnClickButton1();
    w->OnClickButton0();
    // The stored choice is one higher than the button's number: 0 is none and 2 is the second
    // button, which the controller later reads as 1.
    EXPECT_EQ(w->m_select, 2);
    EXPECT_NE(PlayingSe().find("se01_cancel"), std::string::npos) << PlayingSe();
    ASSERT_TRUE(Until([&] {
        // Checked at every poll and not just at the end, so an answer given too early in the
        // closing animation fails the test.
        EXPECT_EQ(p->GetWindowSelectButton(), w->m_status == PurposeWindow::PURPOSE_STATUS_NON_INIT ? 1 : -1);
        return w->m_status == PurposeWindow::PURPOSE_STATUS_NON_INIT;
    }));
    EXPECT_EQ(p->GetWindowSelectButton(), 1);
}

TEST_F(Dialog, OpeningAgainRestartsTheWindow) {
    p->StartWindow("first", 0, {});
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    // The first window is still waiting for its answer; opening another one must replace its text
    // and buttons and play the opening again.
    p->StartWindow("second", 2, {"A", "B"});
    EXPECT_EQ(w->m_status, PurposeWindow::PURPOSE_STATUS_START_ANIM);
    EXPECT_EQ(w->m_buttonNum, 2);
    EXPECT_EQ(Obj("PurposeWindow/Window/WindowText")->GetComponent<engine::Component>()->DisplayText(), "second");
}

class Boot : public Shell {
protected:
    // Runs the boot until it has asked for the title; notes whether the dialog ever opened.
    bool RunBoot(int limit = 900) {
        if (!LoadMain()) return false;
        return Until(
            [&] {
                // Noted on every pass, because a dialog that opened and closed again during the
                // boot would leave no trace at the end.
                if (auto* w = Find<PurposeWindow>("PurposeWindow"); w && w->m_status != 0) dialogSeen = true;
                return Main() && Main()->m_nextScene == "TitleScene";
            },
            limit);
    }
    // Has to run before RunBoot, since the boot reads the file on its way to the title.
    void WriteSave(const SaveData& d) { WriteData("save.bin", SaveData::SaveDataToByte(d)); }
    bool dialogSeen = false;
};

TEST_F(Boot, FirstStartAppliesDefaultsWithoutDialogAndWritesNothing) {
    WriteData("save.bin.tmp", std::vector<uint8_t>(20, 1));  // what a kill mid-save leaves
    ASSERT_TRUE(RunBoot());
    EXPECT_FALSE(dialogSeen);
    // A size of -1 means the file cannot be found: the boot has removed the leftover instead of
    // loading it.
    EXPECT_EQ(DataSize("save.bin.tmp"), uintmax_t(-1));
    EXPECT_FLOAT_EQ(MixerDb("BGMVolume"), -8);
    EXPECT_FLOAT_EQ(MixerDb("SEVolume"), -8);
    EXPECT_FLOAT_EQ(MixerDb("VoiceVolume"), 0);
    // The fixture sets the interval to 0, so a 1 here shows that the boot applied the default
    // itself.
    EXPECT_EQ(engine::platform::PresentationInterval(), 1);
    EXPECT_EQ(DataSize("save.bin"), uintmax_t(-1));
    EXPECT_FLOAT_EQ(Find<BOMatScript>("BOMat")->m_alpha, 1);  // still covered for the title to reveal
    EXPECT_TRUE(Obj("LoadingAnim")->ActiveSelf());
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Yes");
}

TEST_F(Boot, TenByteSaveIsReportedAndReplacedWithTheDefaultBlockAfterATap) {
    WriteData("save.bin", std::vector<uint8_t>(10, 0x5a));
    ASSERT_TRUE(LoadMain());
    auto* w = [&] { return Find<PurposeWindow>("PurposeWindow"); }();
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    EXPECT_EQ(Obj("PurposeWindow/Window/WindowText")->GetComponent<engine::Component>()->DisplayText(),
              GlobalData::GetStringData("ST_BOOT001"));
    EXPECT_FALSE(Obj("LoadingAnim")->ActiveSelf());
    // The cover has to lift while the dialog waits, or the player could not see the message that
    // needs a tap.
    ASSERT_TRUE(Until([&] { return Find<BOMatScript>("BOMat")->m_alpha <= 0; }));
    EXPECT_EQ(Main()->m_nextScene, "BootScene");
    Tap();
    // Waits for both conditions together, so the test does not depend on whether the file or the
    // scene request comes first. The default block is 37 bytes, against the 10 of the damaged
    // file.
    ASSERT_TRUE(Until([&] { return DataSize("save.bin") == 37 && Main()->m_nextScene == "TitleScene"; }))
        << "size " << DataSize("save.bin") << " next " << Main()->m_nextScene << " status " << w->m_status;
}

// A folder named save.bin: reported as damaged; the rewrite after the tap fails, and the player is
// told so once, on a dialog of its own; boot goes on, and later failed saves say nothing more.
TEST_F(Boot, FolderInPlaceOfTheSaveIsReportedAndTheFailedSaveToldOnce) {
    std::filesystem::create_directory(m_dataDir + "/save.bin");
    ASSERT_TRUE(LoadMain());
    auto* w = Find<PurposeWindow>("PurposeWindow");
    auto text = [&] {
        return Obj("PurposeWindow/Window/WindowText")->GetComponent<engine::Component>()->DisplayText();
    };
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    EXPECT_EQ(text(), GlobalData::GetStringData("ST_BOOT001"));
    Tap();
    // The first dialog must be seen to close before the next wait, or that wait would be met by
    // the same dialog still asking for its tap.
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_NON_INIT; }));
    ASSERT_TRUE(Until([&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    EXPECT_EQ(text(), GlobalData::GetStringData("ST_SAVE001"));
    // Without this, a missing text could pass the comparison above as two empty strings.
    EXPECT_FALSE(text().empty());
    Tap();
    ASSERT_TRUE(Until(
        [&] { return w->m_status == PurposeWindow::PURPOSE_STATUS_NON_INIT && Main()->m_nextScene == "TitleScene"; }));
    ProbeScene* p = AddProbe();
    // The folder is still in the way, so this save fails as well, but the player has already been
    // told.
    p->StartSaveData();
    ASSERT_TRUE(Until([&] { return p->m_file->IsEnd(); }));
    EXPECT_TRUE(p->m_file->IsWriteFailed());
    // Half a second is given for a dialog to appear, as a check right after the failure could miss
    // one that opens a few frames later.
    Frames(30);
    EXPECT_EQ(w->m_status, PurposeWindow::PURPOSE_STATUS_NON_INIT) << "told once a run";
}

TEST_F(Boot, StoredJapaneseOnAnEnglishDeviceRebuildsTheStringsBeforeTheTitle) {
    SaveData d;
    // The fixture sets the device's language to English, so Japanese text can only come from the
    // stored choice.
    d.langChange = QueLanguage::QUE_LANGUAGE_JA;
    WriteSave(d);
    ASSERT_TRUE(RunBoot());
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "はい");
}

TEST_F(Boot, MusicStoredOffSilencesTheMusicGroupBeforeTheTitle) {
    SaveData d;
    d.bgm = false;
    d.voice = false;
    // Neither the default of 1 nor the fixture's 0, so the interval checked below must have come
    // from the save.
    d.fps = 3;
    WriteSave(d);
    ASSERT_TRUE(RunBoot());
    EXPECT_FLOAT_EQ(MixerDb("BGMVolume"), -80);
    // Sound effects were left on and keep their usual -8, so switching the other groups off at -80
    // does not touch them.
    EXPECT_FLOAT_EQ(MixerDb("SEVolume"), -8);
    EXPECT_FLOAT_EQ(MixerDb("VoiceVolume"), -80);
    EXPECT_EQ(engine::platform::PresentationInterval(), 3);
}

}  // namespace
