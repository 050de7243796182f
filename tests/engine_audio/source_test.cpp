// Audio sources on the null output: a sound lasts exactly its clip's length in frame time, pause
// keeps the position, Play restarts, and gains follow volume and mixer group.
#include "AudioTestSupport.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioOutput.h"

using engine::AudioSource;
using namespace audiotest;

namespace {

// The length of a headless frame. Sound time on the null output advances by this much per frame,
// however long the frame really takes.
constexpr float kDt = 1.0f / 60.0f;

class AudioSourceTest : public AudioFixture {
protected:
    // Gives read access to the null output's voices, so a test can compare what a source reports
    // with what the output was told. The cast throws if the engine runs on another output.
    const engine::NullAudioOutput& Null() {
        return dynamic_cast<const engine::NullAudioOutput&>(m_engine->Audio().Output());
    }
};

TEST_F(AudioSourceTest, HeadlessEngineUsesTheNullOutput) { EXPECT_STREQ(m_engine->Audio().OutputName(), "null"); }

TEST_F(AudioSourceTest, SoundLastsExactlyItsLengthInFrameTime) {
    // Frames run after Play (started between frames); 30 frames of 1/60 s are the 0.5 s clip.
    const struct {
        // 29 frames are 0.4833 s and still inside the clip; the 30th reaches 0.5 s and ends it.
        // The case of 33 shows that the source stays ended afterwards.
        int frames;
        bool playing;
    } cases[] = {{1, true}, {24, true}, {29, true}, {30, false}, {33, false}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames");
        AudioSource* s = NewSource();
        s->SetClip(Clip(0.5));
        s->Play();
        EXPECT_TRUE(s->IsPlaying());
        RunFrames(c.frames);
        EXPECT_EQ(s->IsPlaying(), c.playing);
        EXPECT_EQ(s->m_playing, c.playing) << "state field";
        if (c.playing) EXPECT_NEAR(s->Time(), c.frames * kDt, 1e-4);
        else EXPECT_EQ(s->Time(), 0.0f);
        // The map holds a voice only while it lasts, so the count must be 1 for a playing source
        // and 0 for an ended one.
        EXPECT_EQ(Null().Voices().count(s->Voice()), size_t(c.playing)) << "the output is told when it ends";
        s->Stop();
    }
}

TEST_F(AudioSourceTest, SoundStartedDuringAFrameHasPlayedNothingByItsEnd) {
    AudioSource* s = NewSource();
    s->SetClip(Clip(0.5));
    // The posted call runs inside the next frame, and that frame's time must not count for the
    // sound. The end therefore comes 30 frames later, in the 31st frame, and not in the 30th.
    m_engine->Post([s] { s->Play(); });
    RunFrames(1);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.0f, 1e-5);
    RunFrames(29);
    EXPECT_TRUE(s->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndStopsAtThePassEndOnceSwitchedOff) {
    AudioSource* s = NewSource();
    s->SetClip(Clip(0.5));
    s->SetLoop(true);
    s->Play();
    RunFrames(130);  // 2.1667 s
    EXPECT_TRUE(s->IsPlaying());
    // Time is the position within the current pass: 2.1667 s less four full passes of 0.5 s leaves
    // 0.1667 s.
    EXPECT_NEAR(s->Time(), 130 * kDt - 2.0, 1e-3);
    s->SetLoop(false);  // 0.1667 s into the fifth pass: 20 frames are left
    RunFrames(19);
    EXPECT_TRUE(s->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PausedIsNotPlayingAndResumesWhereItStood) {
    AudioSource* s = NewSource();
    s->SetClip(Clip(0.5));
    s->Play();
    RunFrames(12);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(s->IsPaused());
    EXPECT_TRUE(Null().Voices().at(s->Voice()).paused);
    // Two seconds, four times the clip's length: a position that still moved while paused would
    // have ended the sound.
    RunFrames(120);
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2f, 1e-4);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_FALSE(Null().Voices().at(s->Voice()).paused);
    RunFrames(17);  // 0.2 + 0.2833
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2f + 17 * kDt, 1e-4);
    RunFrames(1);  // 0.2 + 0.3: the end
    EXPECT_FALSE(s->IsPlaying());

    // Pausing a stopped source, or resuming one not paused, does nothing.
    s->Pause();
    EXPECT_FALSE(s->IsPaused());
    s->Play();
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsFromTheStartAndCutsOff) {
    AudioSource* s = NewSource();
    s->SetClip(Clip(0.5));
    s->Play();
    // Every Play gets a new voice number, so a number kept from before a restart no longer refers
    // to the source's sound.
    int first = s->Voice();
    RunFrames(18);
    s->Play();
    EXPECT_NE(s->Voice(), first);
    EXPECT_EQ(Null().Voices().size(), 1u) << "the first sound was cut off";
    EXPECT_NEAR(s->Time(), 0.0f, 1e-5);
    // The restart came at 0.3 s. Had the old position been kept, the sound would end after 12 more
    // frames and not after 30.
    RunFrames(29);
    EXPECT_TRUE(s->IsPlaying());
    RunFrames(1);
    EXPECT_FALSE(s->IsPlaying());

    // Paused, Play starts over too.
    s->Play();
    RunFrames(6);
    s->Pause();
    s->Play();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.0f, 1e-5);
}

TEST_F(AudioSourceTest, SilentSourceStillPlaysAndStopEndsIt) {
    AudioSource* s = NewSource();
    s->SetClip(Clip(0.5));
    // Volume 0 only mutes: the position moves on and the voice stays until the clip ends or Stop
    // is called.
    s->SetVolume(0);
    s->Play();
    RunFrames(10);
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->OutputGain(), 0.0f);
    s->Stop();
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_FALSE(s->IsPaused());
    EXPECT_EQ(s->Time(), 0.0f);
    EXPECT_TRUE(Null().Voices().empty());
}

TEST_F(AudioSourceTest, OutputGainIsVolumeTimesGroupGain) {
    AudioSource* se = NewSource("SE");
    AudioSource* bgm = NewSource("BGM");
    AudioSource* none = NewSource("");
    for (AudioSource* s : {se, bgm, none}) {
        s->SetClip(Clip(1.0));
        s->SetVolume(0.5f);
        s->Play();
    }
    auto& mixer = m_engine->Audio().Mixer();
    // Set after Play on purpose, so the change has to reach voices that are already playing. SE
    // becomes 0.5 x 0.1 = 0.05, BGM 0, and the source without a group stays at 0.5.
    mixer.SetFloat("SEVolume", -20);
    mixer.SetFloat("BGMVolume", -80);
    // The frame passes the new group gains on to the output, whose own copy is checked below along
    // with the source's.
    RunFrames(1);
    EXPECT_NEAR(se->OutputGain(), 0.05f, 1e-6);
    EXPECT_NEAR(Null().Voices().at(se->Voice()).gain, 0.05f, 1e-6);
    EXPECT_EQ(bgm->OutputGain(), 0.0f);
    EXPECT_TRUE(bgm->IsPlaying()) << "a muted group still plays";
    EXPECT_FLOAT_EQ(none->OutputGain(), 0.5f);
    mixer.SetFloat("SEVolume", 0);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Null().Voices().at(se->Voice()).gain, 0.5f);
}

TEST_F(AudioSourceTest, SceneFieldsLoadTheClipAndPlayOnAwake) {
    WriteAsset("audio/beep.wav", AsString(MakeWav(0.25)));
    // Has the RIFF and WAVE marks but no format or data chunk, so it is found and then fails in
    // decoding.
    WriteAsset("audio/bad.wav", "RIFF....WAVEjunk");
    // The first two sources name the same file, one by path and one by catalog address, and only
    // the first plays on awake. The third has the damaged clip, which must not make the whole
    // template fail to load.
    WriteAsset("templates/sounds.json", R"({"object": {"name": "Sounds", "components": [
        {"type": "AudioSource", "clip": "audio/beep.wav", "group": "SE", "volume": 0.5, "playOnAwake": true},
        {"type": "AudioSource", "clip": "beep", "group": "BGM", "loop": true},
        {"type": "AudioSource", "clip": "audio/bad.wav", "group": "Voice"}]}})");
    WriteAsset("catalog.json", R"({"sounds": "templates/sounds.json", "beep": "audio/beep.wav"})");
    StartEngine();
    auto load = m_engine->GetAssets().Instantiate("sounds");
    Await(*load);
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    auto sources = load->Result()->GetComponents<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_EQ(sources[0]->Group(), "SE");
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.5f);
    EXPECT_FALSE(sources[1]->IsPlaying());
    sources[1]->Play();
    EXPECT_TRUE(sources[1]->IsPlaying());
    EXPECT_EQ(sources[1]->Clip(), sources[0]->Clip()) << "same file, one decoded clip";

    // A clip that cannot be decoded plays nothing and is reported once.
    engine::ClearLog();
    sources[2]->Play();
    sources[2]->Play();
    EXPECT_FALSE(sources[2]->IsPlaying());
    EXPECT_EQ(LogCount("bad.wav"), 1);

    // Hiding the object stops its sounds; showing it plays the play-on-awake source again.
    load->Result()->SetActive(false);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
    // Play is ignored while the object is hidden, so calling code doesn't have to ask first
    // whether the source is active.
    sources[1]->Play();
    EXPECT_FALSE(sources[1]->IsPlaying()) << "an inactive source does not play";
    load->Result()->SetActive(true);
    EXPECT_TRUE(sources[0]->IsPlaying());
}

TEST_F(AudioSourceTest, GalleryButtonPlaysTheClick) {
    engine::EngineOptions o;
    o.headless = true;
    o.render = false;
    // The fixture's engine works on the temporary folder. It is replaced by one without an
    // assetDir, which falls back to the default assets.
    m_engine.reset();
    m_engine = std::make_unique<engine::Engine>(o);  // the game's own assets
    m_engine->GetWorld().CreateScene("Root");
    auto load = m_engine->GetAssets().Instantiate("gallery_audio");
    Await(*load);
    ASSERT_TRUE(load->Succeeded()) << load->Error();
    engine::Object* button = load->Result()->Find("ClickButton");
    ASSERT_NE(button, nullptr);
    AudioSource* s = button->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->IsPlaying());
    // The click is sent by operation name through the registry to the component that handles it,
    // so the test covers the way from the button to its source and not just Play itself.
    ASSERT_TRUE(engine::Registry::Get().Call(*engine::Registry::Get().FindOpTarget(*button, "Click"), "Click", 0));
    EXPECT_TRUE(s->IsPlaying());
    ASSERT_NE(s->Clip(), nullptr);
    EXPECT_NEAR(s->Clip()->Length(), 0.06f, 0.0005f);
    // Four frames are 0.0667 s, just past the 0.06 s click; three would be 0.05 s and too few.
    RunFrames(4);
    EXPECT_FALSE(s->IsPlaying());
}

}  // namespace
