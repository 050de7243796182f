// The volume fade: linear from the current volume, exactly at the target after t seconds, and
// the fade started last decides.
#include "AudioTestSupport.h"
#include "engine/audio/AudioSource.h"

using engine::AudioSource;
using namespace audiotest;

namespace {

using AudioFadeTest = AudioFixture;

TEST_F(AudioFadeTest, ReachesTheTargetExactlyAtItsTime) {
    const struct {
        float from, to, seconds;
    } cases[] = {{1, 0, 0.5f}, {0.2f, 0.8f, 0.25f}, {0, 1, 1.0f}, {0.7f, 0.7f, 0.5f}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to << " in " << c.seconds << " s");
        AudioSource* s = NewSource("BGM");
        s->SetClip(Clip(3.0));
        s->SetVolume(c.from);
        s->Play();
        s->FadeVolume(c.to, c.seconds);
        int frames = int(std::lround(c.seconds * 60));
        RunFrames(frames / 2);
        EXPECT_NEAR(s->Volume(), c.from + (c.to - c.from) * float(frames / 2) / float(frames), 1e-3) << "halfway";
        EXPECT_TRUE(s->IsFading());
        RunFrames(frames - frames / 2 - 1);
        EXPECT_TRUE(s->IsFading()) << "one frame before the end";
        RunFrames(1);
        EXPECT_EQ(s->Volume(), c.to);
        EXPECT_FALSE(s->IsFading());
        EXPECT_TRUE(s->IsPlaying()) << "a source faded to silence still plays";
        s->Stop();
    }
}

TEST_F(AudioFadeTest, TheFadeStartedLastDecides) {
    AudioSource* s = NewSource("BGM");
    s->SetClip(Clip(3.0));
    s->Play();
    s->FadeVolume(0, 0.5f);  // a fade-out ...
    RunFrames(12);
    float mid = s->Volume();
    EXPECT_NEAR(mid, 0.6f, 1e-3);
    s->FadeVolume(1, 0.5f);  // ... overtaken 0.2 s later by a fade-in, from where the first stood
    RunFrames(18);           // the first fade's end: it no longer acts
    EXPECT_GT(s->Volume(), mid);
    EXPECT_NEAR(s->Volume(), mid + (1 - mid) * 0.6f, 1e-3);
    RunFrames(12);
    EXPECT_EQ(s->Volume(), 1.0f);
    RunFrames(30);
    EXPECT_EQ(s->Volume(), 1.0f);

    // A short fade started after a long one ends first and stays.
    s->FadeVolume(0, 2.0f);
    RunFrames(6);
    s->FadeVolume(0.5f, 0.1f);
    RunFrames(120);
    EXPECT_EQ(s->Volume(), 0.5f);
}

TEST_F(AudioFadeTest, ZeroTimeSetsAtOnceAndStopFadeHolds) {
    AudioSource* s = NewSource("BGM");
    s->FadeVolume(0.3f, 0);
    EXPECT_EQ(s->Volume(), 0.3f);
    EXPECT_FALSE(s->IsFading());
    s->FadeVolume(1, 0.5f);
    RunFrames(15);
    s->StopFade();
    float held = s->Volume();
    RunFrames(30);
    EXPECT_EQ(s->Volume(), held);
}

}  // namespace
