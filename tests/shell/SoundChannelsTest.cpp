// The sound channels over recording sources: sorting, numbers to clips, slots, fades, decibels
// and the music's ducking under a voice.
#include <map>

#include <gtest/gtest.h>

#include "shell/SoundChannels.h"

namespace {

// Clips are only compared by identity here; these pointers are never dereferenced.
SoundClip FakeClip(int n) {
    // The owner is an empty shared_ptr, so nothing is freed when a clip goes away. The address is
    // 0x1000 + 16 * n, so every number gives a different one and FakeClip(0) is 0x1000, not null.
    // That keeps clip 0 distinct from a missing clip.
    return SoundClip(std::shared_ptr<void>(), reinterpret_cast<engine::AudioClip*>(uintptr_t(0x1000 + 16 * n)));
}

// Records what the channels tell a source. It never ends by itself, so a test calls Stop() to act
// out a clip that ran out.
class FakeSource : public SoundSource {
public:
    explicit FakeSource(std::string g) : group(std::move(g)) {}
    std::string Group() const override { return group; }
    void SetClip(const SoundClip& c) override { clip = c; }
    void SetLoop(bool l) override { loop = l; }
    bool Loop() const override { return loop; }
    // Starting clears a pause and counts even if the source is already playing, so plays tells a
    // restart from music that simply went on.
    void Play() override {
        playing = true;
        paused = false;
        ++plays;
    }
    void Stop() override { playing = false; }
    // Leaves playing alone, so lifting the pause resumes without another Play().
    void Pause(bool p) override { paused = p; }
    bool IsPlaying() const override { return playing && !paused; }
    float Volume() const override { return volume; }
    void SetVolume(float v) override { volume = v; }
    std::string group;
    SoundClip clip;
    bool loop = false, playing = false, paused = false;
    int plays = 0;
    float volume = 1;
};

class FakeMixer : public SoundMixer {
public:
    void SetFloat(const std::string& n, float db) override { values[n] = db; }
    std::map<std::string, float> values;
};

// The channels get plain pointers into m_sources and to mixer. Both are declared before ch, so ch
// is destroyed while they still exist.
class Channels : public ::testing::Test {
protected:
    void SetUp() override {
        // Component order mixes the channels in among the slots.
        m_sources = {FakeSource("SE"),    FakeSource("BGM"), FakeSource("SE"),
                     FakeSource("Voice"), FakeSource("SE"),  FakeSource("")};
        // Taken only once the vector is full; adding a source later could move the elements and
        // leave these pointers dangling.
        std::vector<SoundSource*> ptrs;
        for (auto& s : m_sources) ptrs.push_back(&s);
        ch.SetSources(ptrs);
        ch.SetMixer(&mixer);
        // Music comes first, effects second: music numbers 0 and 1 are clips 100 and 101, effect
        // numbers 0 to 2 are clips 0 to 2.
        ch.SetClipLists({FakeClip(100), FakeClip(101)}, {FakeClip(0), FakeClip(1), FakeClip(2)});
    }
    FakeSource& Bgm() { return m_sources[1]; }
    FakeSource& Voice() { return m_sources[3]; }
    std::vector<FakeSource> m_sources;
    FakeMixer mixer;
    SoundChannels ch;
};

// Slot numbers skip the two channels, so slots 0 to 3 are m_sources 0, 2, 4 and 5. The slot tests
// below rely on this mapping.
TEST_F(Channels, SortsFirstBgmAndVoiceAndEveryOtherSourceIntoSlots) {
    EXPECT_EQ(ch.Music(), &m_sources[1]);
    EXPECT_EQ(ch.Voice(), &m_sources[3]);
    ASSERT_EQ(ch.SlotCount(), 4);  // a source routed to no group is a slot too
    EXPECT_EQ(ch.Slot(0), &m_sources[0]);
    EXPECT_EQ(ch.Slot(1), &m_sources[2]);
    EXPECT_EQ(ch.Slot(2), &m_sources[4]);
    EXPECT_EQ(ch.Slot(3), &m_sources[5]);
    // A second music or voice source is neither a channel nor a slot.
    FakeSource extraBgm("BGM"), extraVoice("Voice");
    // A second call replaces the earlier sorting. List order decides who is first, so extraVoice
    // wins over the voice source used before.
    ch.SetSources({&m_sources[1], &extraBgm, &m_sources[0], &extraVoice, &m_sources[3]});
    EXPECT_EQ(ch.Music(), &m_sources[1]);
    EXPECT_EQ(ch.Voice(), &extraVoice);
    EXPECT_EQ(ch.SlotCount(), 1);
}

TEST_F(Channels, MusicNumbersResolveThroughBothListsAndBecomeCurrentEvenWithoutClip) {
    EXPECT_EQ(ch.GetBgmNo(), -1);
    ch.BGMPlay(1);
    EXPECT_EQ(Bgm().clip, FakeClip(101));
    EXPECT_EQ(ch.GetBgmNo(), 1);
    // Beyond the list and no extra list: the music goes on, the number changes.
    ch.BGMPlay(3);
    EXPECT_EQ(Bgm().clip, FakeClip(101));
    EXPECT_TRUE(ch.IsBGMPlay());
    EXPECT_EQ(Bgm().plays, 1);
    EXPECT_EQ(ch.GetBgmNo(), 3);
    // A negative number is ignored altogether, unlike one that is too large, which still becomes
    // current.
    ch.BGMPlay(-2);
    EXPECT_EQ(ch.GetBgmNo(), 3);
    SoundLists extra{{FakeClip(200), FakeClip(201)}, {FakeClip(50)}};
    ch.SetExtraLists(&extra);
    // Numbers run on from the main list into the extra one. Music 3 minus 2 main entries is extra
    // entry 1, clip 201; effect 3 minus 3 is extra entry 0, clip 50, and effect 4 is beyond both.
    ch.BGMPlay(3);
    EXPECT_EQ(Bgm().clip, FakeClip(201));
    EXPECT_EQ(ch.SeClip(3), FakeClip(50));
    EXPECT_EQ(ch.SeClip(4), nullptr);
    ch.BGMPlay(FakeClip(7));
    EXPECT_EQ(ch.GetBgmNo(), SoundChannels::BGM_NO_DIRECT);
    ch.BGMStop();
    EXPECT_EQ(ch.GetBgmNo(), -1);
    EXPECT_FALSE(ch.IsBGMPlay());
}

// A null entry in a list means the number exists but its clip is not there yet. The request is
// remembered with its fade and carried out by SetBgmClip.
TEST_F(Channels, MusicAskedForWhileItDecodesStartsWhenItArrives) {
    ch.SetClipLists({nullptr, nullptr}, {});
    ch.BGMFadePlay(1, 0.5f);
    EXPECT_EQ(ch.GetBgmNo(), 1);
    EXPECT_EQ(Bgm().clip, nullptr);
    ch.SetBgmClip(0, FakeClip(100));  // another track arriving starts nothing
    EXPECT_EQ(Bgm().clip, nullptr);
    ch.SetBgmClip(1, FakeClip(101));
    EXPECT_EQ(Bgm().clip, FakeClip(101));
    EXPECT_EQ(ch.GetBgmNo(), 1);
    EXPECT_FLOAT_EQ(Bgm().volume, 0);  // and fades in as asked
    // 40 steps of 1/60 s are about 0.67 s, past the end of the 0.5 s fade.
    for (int i = 0; i < 40; ++i) ch.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Bgm().volume, 1);
    // Stopped before it arrived: it stays silent.
    ch.SetClipLists({nullptr, nullptr}, {});
    ch.BGMStop();
    ch.BGMPlay(1);
    ch.BGMStop();
    // Cleared by hand because stopping the fake keeps its clip; otherwise the old clip 101 would
    // look like a late start.
    Bgm().clip = nullptr;
    ch.SetBgmClip(1, FakeClip(101));
    EXPECT_EQ(Bgm().clip, nullptr);
}

TEST_F(Channels, PausedMusicIsNotPlayingButSilencedMusicIs) {
    ch.BGMPlay(0);
    ch.BGMPause(true);
    EXPECT_FALSE(ch.IsBGMPlay());
    ch.BGMPause(false);
    // Fading out lowers the volume but does not stop the source. The number is given up all the
    // same, so IsBGMPlay() and GetBgmNo() disagree afterwards.
    ch.BGMFadeStop(0.5f);
    for (int i = 0; i < 40; ++i) ch.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(Bgm().volume, 0);
    EXPECT_TRUE(ch.IsBGMPlay());
    EXPECT_EQ(ch.GetBgmNo(), -1);
}

TEST_F(Channels, FadeStopWithoutMusicStartsNoFadeAndLaterFadePlayWins) {
    ch.BGMFadeStop(0.5f);
    EXPECT_FALSE(ch.Fading());
    ch.BGMPlay(0);
    ch.BGMFadeStop(0.5f);
    for (int i = 0; i < 12; ++i) ch.Step(1.0f / 60);  // 0.2 s into the fade-out
    EXPECT_LT(Bgm().volume, 1);
    ch.BGMFadePlay(1, 0.5f);
    // One second outlasts both the new fade-in and the 0.3 s left of the fade-out, so a fade-out
    // still at work would show in the final volume.
    for (int i = 0; i < 60; ++i) ch.Step(1.0f / 60);
    EXPECT_EQ(Bgm().clip, FakeClip(101));
    EXPECT_TRUE(ch.IsBGMPlay());
    EXPECT_FLOAT_EQ(Bgm().volume, 1);
}

TEST_F(Channels, FreeSlotFormsTakeTheLowestIdleSlotAndFailWhenAllBusy) {
    EXPECT_EQ(ch.GetSeNo(), 0);
    // The same clip may sound in several slots at once.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ch.SEPlayNo(2)) << "slot " << i;
    EXPECT_EQ(ch.GetSeNo(), -1);
    EXPECT_FALSE(ch.SEPlayNo(0));
    EXPECT_EQ(ch.Slot(0)->IsPlaying(), true);
    EXPECT_EQ(m_sources[0].clip, FakeClip(2));
    // The slot form cuts off what the slot played.
    ch.SEPlayNo(0, 0);
    EXPECT_EQ(m_sources[0].clip, FakeClip(0));
    // One start from the loop above and one from the slot form.
    EXPECT_EQ(m_sources[0].plays, 2);
    // m_sources[2] is slot 1, which becomes the lowest idle slot.
    m_sources[2].Stop();
    EXPECT_EQ(ch.GetSeNo(), 1);
    // Numbers without a clip and slots out of range do nothing.
    EXPECT_FALSE(ch.SEPlayNo(3));
    EXPECT_FALSE(ch.SEPlayNo(-1));
    ch.SEPlayNo(9, 0);
    ch.SEPlayNo(-1, 0);
    EXPECT_FALSE(ch.IsSePlay(9));
    EXPECT_FALSE(ch.IsSePlay(1));
    // Slot 1 is idle here, so this asks whether some slot plays, not whether all of them do.
    EXPECT_TRUE(ch.IsAllSePlay());
}

TEST_F(Channels, SoundEffectsAskedForWhileTheyDecodePlayWhenTheyArrive) {
    ch.SetClipLists({}, {FakeClip(0), nullptr, nullptr, nullptr});  // 1 to 3 still decoding
    // True means the request was accepted, though nothing sounds yet.
    EXPECT_TRUE(ch.SEPlayNo(1));
    EXPECT_TRUE(ch.SEPlayNo(1));  // asked twice meanwhile: plays once
    ch.SEPlayNo(2, 2);
    EXPECT_TRUE(ch.SEPlayNo(3, /*loop=*/true));
    EXPECT_FALSE(ch.SEPlayNo(7)) << "not in the list";
    // Waiting requests do not count as playing.
    EXPECT_FALSE(ch.IsAllSePlay());
    ch.SeAllLoopStop();  // the looping one is called off before it arrives
    ch.SetSeClip(1, FakeClip(1));
    EXPECT_EQ(m_sources[0].clip, FakeClip(1));
    EXPECT_EQ(m_sources[0].plays, 1);
    EXPECT_FALSE(ch.IsSePlay(1));
    ch.SetSeClip(2, FakeClip(2));
    EXPECT_EQ(m_sources[4].clip, FakeClip(2)) << "the slot form keeps its slot";
    ch.SetSeClip(3, FakeClip(3));
    EXPECT_FALSE(ch.IsSePlay(1));
    EXPECT_TRUE(ch.SEPlayNo(1)) << "once decoded, it plays at once";
    // Slot 0 still plays clip 1 and slot 2 plays clip 2, so the free form lands in slot 1, which
    // is m_sources[2].
    EXPECT_EQ(m_sources[2].clip, FakeClip(1));
    // A clip that fails to decode drops what waited for it.
    ch.SetClipLists({}, {nullptr});
    ch.SEPlayNo(0);
    ch.SetSeClip(0, nullptr);
    ch.SetSeClip(0, FakeClip(0));
    EXPECT_EQ(m_sources[0].plays, 1);
}

TEST_F(Channels, LoopStopEndsLoopingSlotsOnly) {
    // The slot comes first, then the clip number: slot 0 loops clip 1, and slot 1 plays clip 2
    // once.
    ch.SEPlayNo(0, 1, true);
    ch.SEPlayNo(1, 2, false);
    ch.SeAllLoopStop();
    EXPECT_FALSE(ch.IsSePlay(0));
    EXPECT_FALSE(m_sources[0].loop);
    EXPECT_TRUE(ch.IsSePlay(1));
}

// The expected values lie on a straight line from -80 dB at volume 0 to the channel's top level at
// 1. Music tops out at -8, or -20 under a voice, so half volume gives -80 + 0.5 * 72 = -44, or -80
// + 0.5 * 60 = -50. The ducking thus shrinks with the volume and is nothing at 0.
TEST_F(Channels, DecibelFormulas) {
    struct Case {
        float vol;
        bool voice;
        float bgm, se, voiceDb;
    } cases[] = {{1, false, -8, -8, 0},    {1, true, -20, -8, 0},        {0, false, -80, -80, -80},
                 {0, true, -80, -80, -80}, {0.5f, false, -44, -44, -40}, {0.5f, true, -50, -44, -40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "vol " << c.vol << " voice " << c.voice);
        EXPECT_FLOAT_EQ(SoundChannels::BgmDecibels(c.vol, c.voice), c.bgm);
        EXPECT_FLOAT_EQ(SoundChannels::SeDecibels(c.vol), c.se);
        EXPECT_FLOAT_EQ(SoundChannels::VoiceDecibels(c.vol), c.voiceDb);
    }
}

TEST_F(Channels, MusicIsLoweredWhileAVoicePlays) {
    ch.SetBGMVolume(1);
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -8);
    // VoicePlay lowers the music at once, without waiting for a Step.
    ch.VoicePlay(FakeClip(9));
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -20);
    EXPECT_TRUE(Voice().IsPlaying());
    ch.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -20);
    Voice().Stop();  // the clip ran out
    // The end of a voice is noticed by Step, which then restores the music level.
    ch.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -8);

    ch.SetBGMVolume(0);
    ch.VoicePlay(FakeClip(9));
    // Silent music stays at -80 with or without a voice, so ducking can neither raise nor lower
    // it.
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -80);
    Voice().Stop();
    ch.Step(1.0f / 60);
    EXPECT_FLOAT_EQ(mixer.values["BGMVolume"], -80);

    ch.SetSEVolume(0);
    ch.SetVoiceVolume(1);
    EXPECT_FLOAT_EQ(mixer.values["SEVolume"], -80);
    EXPECT_FLOAT_EQ(mixer.values["VoiceVolume"], 0);
}

}  // namespace
