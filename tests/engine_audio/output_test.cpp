// Choosing the output: the sound device through SDL_mixer (here on SDL's dummy driver, which
// plays in real time), and the fall-back to the null output when no device opens.
#include <SDL.h>
#include <SDL_mixer.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SdlAudioOutput.h"

using namespace audiotest;

namespace {

// Sets SDL_AUDIODRIVER for one test and puts the test environment's value back.
class DriverScope {
public:
    // Has to be made before the audio system or engine under test, since the driver is chosen when
    // the device opens. Being declared first, it is also destroyed last. The old value is copied
    // into a string because setenv may invalidate the pointer from getenv.
    explicit DriverScope(const char* driver) {
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) m_old = old, m_had = true;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~DriverScope() {
        // m_had tells a variable that was set to an empty value from one that was not set, and the
        // latter must be removed again.
        if (m_had) setenv("SDL_AUDIODRIVER", m_old.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
    }

private:
    std::string m_old;
    bool m_had = false;
};

class AudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::ClearLog();
    }
    void TearDown() override { engine::SetLogEcho(true); }
};

// Polls every 5 ms until done() holds or the time is up. done() is called at least once, and again
// on each poll, so it may do work of its own, such as running a frame.
template <class F>
bool WaitFor(F done, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(AudioOutputTest, MissingDeviceFallsBackToTheNullOutputWithOneLogLine) {
    DriverScope driver("nonexistent");
    {
        // The inner block closes this audio system before the engine below opens its own.
        engine::AudioSystem audio("", nullptr);
        EXPECT_STREQ(audio.OutputName(), "null");
        EXPECT_EQ(LogCount("cannot open the sound device"), 1);
        EXPECT_EQ(engine::LogLines().size(), 1u);
        auto clip = engine::AudioClip::FromMemory(MakeWav(0.5), "still-decodes");
        ASSERT_NE(clip, nullptr) << "clips decode without a device";
        EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    }
    // A window run does the same.
    engine::ClearLog();
    engine::EngineOptions o;
    // With headless off the engine tries the real device first. The log line checked below shows
    // that it did.
    o.headless = false;
    o.render = false;
    engine::Engine e(o);
    ASSERT_TRUE(e.Ok());
    EXPECT_STREQ(e.Audio().OutputName(), "null");
    EXPECT_EQ(LogCount("cannot open the sound device"), 1);
}

TEST_F(AudioOutputTest, UnknownOutputNameFallsBackToo) {
    // The name itself is refused here, so no driver has to be set, and the log line must repeat
    // the name.
    engine::AudioSystem audio("speakers", nullptr);
    EXPECT_STREQ(audio.OutputName(), "null");
    EXPECT_EQ(LogCount("speakers"), 1);
}

TEST_F(AudioOutputTest, DeviceOutputPlaysPausesAndEnds) {
    DriverScope driver("dummy");
    engine::AudioSystem audio("", nullptr);
    ASSERT_STREQ(audio.OutputName(), "sdl");
    EXPECT_TRUE(engine::LogLines().empty());
    // The cast throws if the output is of another type, which is why the name is asserted first.
    auto& out = dynamic_cast<engine::SdlAudioOutput&>(audio.Output());
    // SDL_mixer stamps a pause with the time of its last mixing pass, which is 0 until the
    // device has mixed once: give it that first pass.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));

    auto clip = engine::AudioClip::FromMemory(MakeWav(0.1), "short");
    ASSERT_NE(clip, nullptr);
    // The gain is 0.5 x 0.398107 = 0.19905, so the channel must have the volume that 0.199 maps
    // to. Mix_Volume with -1 only reads the volume.
    int v = out.Play(clip, false, 0.5f * engine::AudioMixer::DecibelToGain(-8));
    ASSERT_NE(v, 0);
    int ch = out.ChannelOf(v);
    ASSERT_GE(ch, 0);
    EXPECT_EQ(Mix_Volume(ch, -1), engine::SdlAudioOutput::ChannelVolume(0.199f));
    out.SetGain(v, 1);
    EXPECT_EQ(Mix_Volume(ch, -1), MIX_MAX_VOLUME);
    out.Pause(v);
    EXPECT_EQ(Mix_Paused(ch), 1);
    EXPECT_FALSE(out.Ended(v)) << "paused is not ended";
    out.Resume(v);
    EXPECT_EQ(Mix_Paused(ch), 0);
    // The dummy driver plays in real time, so the end can't be expected at a fixed moment. Three
    // seconds is only an upper limit for a slow machine.
    EXPECT_TRUE(WaitFor([&] { return out.Ended(v); }, 3.0)) << "a 0.1 s sound ends by itself";

    // More voices than the first channels: the output grows its channels.
    std::vector<int> loops;
    for (int i = 0; i < 40; ++i) loops.push_back(out.Play(clip, true, 0.1f));
    for (int l : loops) EXPECT_GE(out.ChannelOf(l), 0);
    // 250 ms is more than two passes of the 0.1 s clip, so a voice that did not loop would have
    // ended by now.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(out.Ended(loops[0])) << "looping";
    out.Stop(loops[0]);
    EXPECT_TRUE(out.Ended(loops[0]));
    EXPECT_EQ(out.ChannelOf(loops[0]), -1);

    // Freeing a clip while it plays stops its channels first.
    int last = loops.back();
    // Read before the stop, since ChannelOf gives -1 for a stopped voice and the channel itself is
    // checked at the end.
    int lastCh = out.ChannelOf(last);
    loops.clear();
    out.Stop(last);
    clip.reset();
    EXPECT_EQ(Mix_Playing(lastCh), 0);
}

TEST_F(AudioOutputTest, SourcesOnTheDeviceEndWhenTheDeviceIsDone) {
    DriverScope driver("dummy");
    // This test doesn't use AudioFixture, so it registers the components and creates the Root
    // scene itself before it can add a source.
    engine::RegisterEngineComponents();
    engine::EngineOptions o;
    o.headless = false;
    o.render = false;
    engine::Engine e(o);
    ASSERT_TRUE(e.Ok());
    ASSERT_STREQ(e.Audio().OutputName(), "sdl");
    e.GetWorld().CreateScene("Root");
    auto* s = e.GetWorld().RootScene()->CreateRoot("Sound")->AddComponent<engine::AudioSource>();
    s->SetClip(engine::AudioClip::FromMemory(MakeWav(0.1), "short"));
    s->Play();
    e.Frame();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_TRUE(WaitFor(
        [&] {
            // Each poll also runs a frame, so that the engine gets its turn to notice that the
            // device has finished the sound.
            e.Frame();
            return !s->IsPlaying();
        },
        3.0));
    // A paused source is not playing either. This check makes sure that the sound really ended.
    EXPECT_FALSE(s->IsPaused());
}

}  // namespace

namespace {

TEST_F(AudioOutputTest, MusicStreamsFromItsFileAndASuspensionHoldsEveryVoice) {
    DriverScope driver("dummy");
    engine::AudioSystem audio("", nullptr);
    ASSERT_STREQ(audio.OutputName(), "sdl");
    auto& out = dynamic_cast<engine::SdlAudioOutput&>(audio.Output());
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the device's first pass

    const std::string bgm = std::string(LOCKBOX_SOURCE_DIR) + "/assets/audio/bgm/";
    auto title = engine::AudioClip::OpenStream(bgm + "bgm00_title.ogg", "title");
    auto talk = engine::AudioClip::OpenStream(bgm + "bgm01_talk.ogg", "talk");
    ASSERT_TRUE(title && talk);
    EXPECT_TRUE(title->IsStreamed());
    EXPECT_EQ(title->Frames(), 0u) << "nothing decoded up front";
    // The length is known although no frames are decoded, so code that needs a streamed clip's
    // length must not work it out from Frames().
    EXPECT_NEAR(title->Length(), 50.5f, 0.5f);
    EXPECT_EQ(engine::AudioClip::OpenStream(bgm + "missing.ogg", "missing"), nullptr);
    EXPECT_EQ(LogCount("cannot open music 'missing'"), 1);

    int music = out.Play(title, true, 0.5f);
    ASSERT_NE(music, 0);
    // Streamed music doesn't use a mixer channel. It has SDL_mixer's single music slot, so its
    // state is read with the Music functions and its voice through StreamVoice.
    EXPECT_EQ(out.StreamVoice(), music);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(Mix_VolumeMusic(-1), engine::SdlAudioOutput::ChannelVolume(0.5f));
    EXPECT_FALSE(out.Ended(music));

    auto clip = engine::AudioClip::FromMemory(MakeWav(2.0), "long");
    int a = out.Play(clip, false, 1), b = out.Play(clip, false, 1);
    int chA = out.ChannelOf(a), chB = out.ChannelOf(b);
    // Only b is paused by its own call, while a is held by the suspension alone. The two must come
    // out of it differently.
    out.Pause(b);
    out.Suspend(true);
    EXPECT_EQ(Mix_Paused(chA), 1);
    EXPECT_EQ(Mix_Paused(chB), 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // A resume during a suspension must not make the channel sound. The pause after it gives b its
    // own pause back, so that lifting the suspension frees only a and the music.
    out.Resume(b);
    EXPECT_EQ(Mix_Paused(chB), 1) << "nothing plays while suspended";
    out.Pause(b);
    out.Suspend(false);
    EXPECT_EQ(Mix_Paused(chA), 0);
    EXPECT_EQ(Mix_Paused(chB), 1) << "paused on its own, it stays paused";
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_FALSE(out.Ended(music));

    // One stream at a time: the next ends the one playing.
    int next = out.Play(talk, false, 1);
    ASSERT_NE(next, 0);
    EXPECT_TRUE(out.Ended(music));
    EXPECT_FALSE(out.Ended(next));
    out.Stop(next);
    EXPECT_TRUE(out.Ended(next));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
}

}  // namespace
