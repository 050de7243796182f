// Clips: decoding WAV and OGG from memory and files, exact lengths, damaged data, and loading by
// asset address.
#include <cstring>

#include "AudioTestSupport.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

using engine::AudioClip;
using namespace audiotest;

namespace {

struct WavCase {
    double seconds;
    int rate, channels;
    double tolerance;  // resampling to the mixer rate may round a frame
};

TEST(AudioClipTest, WavFromMemoryHasItsLength) {
    // The last case has no samples at all: a header alone must still give a clip, of length 0 and
    // with a native chunk. The cases at the mixer's likely neighbours, 22050 and 8000 Hz, are
    // allowed a millisecond, the others none.
    const WavCase cases[] = {
        {0.5, 44100, 1, 0}, {0.25, 44100, 2, 0}, {1.0, 22050, 2, 0.001}, {0.3, 8000, 1, 0.001}, {0, 44100, 1, 0},
    };
    engine::SetLogEcho(false);
    for (const WavCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate << " Hz, " << c.channels << " ch");
        auto clip = AudioClip::FromMemory(MakeWav(c.seconds, c.rate, c.channels), "voice01");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "voice01");
        // A tolerance of 0 selects the float comparison, which allows only rounding in the last
        // digits.
        if (c.tolerance == 0) EXPECT_FLOAT_EQ(clip->Length(), float(c.seconds));
        else EXPECT_NEAR(clip->Length(), c.seconds, c.tolerance);
        EXPECT_NE(clip->Native(), nullptr);
    }
}

TEST(AudioClipTest, DamagedDataGivesNothingAndOneLogLine) {
    std::vector<uint8_t> wav = MakeWav(0.2);
    // MakeWav's header is 44 bytes long and its format fields run from 20 to 35, so 30 bytes end
    // in the middle of them.
    std::vector<uint8_t> truncatedHeader(wav.begin(), wav.begin() + 30);
    std::vector<uint8_t> badFormat = wav;
    // Offset 20 is the low byte of the format tag, which MakeWav sets to 1. The rest of the file
    // stays well formed, so only the coding can be the cause of the refusal.
    badFormat[20] = 0x55;  // not PCM, not any known coding
    // The signature is right and the rest is filler, so a look at the first four bytes is not
    // enough to refuse it.
    std::vector<uint8_t> fakeOgg = {'O', 'g', 'g', 'S', 0, 2};
    fakeOgg.resize(400, 0xAB);
    std::vector<uint8_t> noise(2048);
    // The bytes look irregular but are the same in every run, so a failure can be repeated. For i
    // = 1, 7919 >> 3 is 989, and its low byte is 221.
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 7919 >> 3);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}},    {"truncated-header", truncatedHeader}, {"bad-format", badFormat}, {"fake-ogg", fakeOgg},
        {"noise", noise},
    };
    engine::SetLogEcho(false);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the two checks below together prove that the failure wrote a
        // single line and that this line names the clip.
        engine::ClearLog();
        EXPECT_EQ(AudioClip::FromMemory(c.bytes, c.name), nullptr);
        EXPECT_EQ(LogCount(c.name), 1);
        EXPECT_EQ(engine::LogLines().size(), 1u);
    }
    // The decoder still works afterwards.
    EXPECT_NE(AudioClip::FromMemory(wav, "after"), nullptr);
    engine::SetLogEcho(true);
}

TEST(AudioClipTest, CommittedClickSoundsDecodeFromFiles) {
    for (const char* file : {"click.wav", "click.ogg"}) {
        SCOPED_TRACE(file);
        auto clip = AudioClip::FromFile(std::string(LOCKBOX_SOURCE_DIR) + "/assets/audio/" + file);
        ASSERT_NE(clip, nullptr);
        // Both codings must come out between 59.5 and 60.5 ms, which leaves the OGG a little room.
        EXPECT_NEAR(clip->Length(), 0.06, 0.0005);
    }
    engine::SetLogEcho(false);
    engine::ClearLog();
    EXPECT_EQ(AudioClip::FromFile("/nonexistent/nothing.ogg"), nullptr);
    EXPECT_EQ(LogCount("nothing.ogg"), 1);
    engine::SetLogEcho(true);
}

using ClipLoadTest = AudioFixture;

TEST_F(ClipLoadTest, ClipsLoadByAddressOrPathAndAreShared) {
    WriteAsset("audio/beep.wav", AsString(MakeWav(0.25)));
    WriteAsset("catalog.json", R"({"beep": "audio/beep.wav", "broken": "audio/broken.ogg"})");
    // This file exists and is in the catalog, so it fails in decoding, while "missing" below fails
    // because there is nothing to find.
    WriteAsset("audio/broken.ogg", "OggS not really");
    StartEngine();
    engine::AudioSystem& audio = m_engine->Audio();

    auto byAddress = audio.LoadClip("beep");
    ASSERT_NE(byAddress, nullptr);
    EXPECT_FLOAT_EQ(byAddress->Length(), 0.25f);
    EXPECT_EQ(byAddress->Name(), "beep");
    // byAddress still holds the clip here, and that is what makes the second load return the same
    // object.
    EXPECT_EQ(audio.LoadClip("beep"), byAddress) << "a clip in use is decoded once";
    auto byPath = audio.LoadClip("audio/beep.wav");
    ASSERT_NE(byPath, nullptr);
    EXPECT_FLOAT_EQ(byPath->Length(), 0.25f);

    engine::ClearLog();
    EXPECT_EQ(audio.LoadClip("missing"), nullptr);
    EXPECT_EQ(audio.LoadClip("broken"), nullptr);
    EXPECT_EQ(audio.LoadClip("../outside.wav"), nullptr);
    EXPECT_EQ(audio.LoadClip(""), nullptr);
    EXPECT_EQ(LogCount("'missing'"), 1);
    EXPECT_EQ(LogCount("'broken'"), 1);
    EXPECT_EQ(LogCount("outside.wav"), 1);
    // Four loads failed but only three lines are expected: an empty address gives null without a
    // log line.
    EXPECT_EQ(engine::LogLines().size(), 3u);
}

TEST_F(ClipLoadTest, AsyncLoadsCompleteInALaterFrame) {
    WriteAsset("audio/music.wav", AsString(MakeWav(2.0, 44100, 2)));
    WriteAsset("catalog.json", R"({"music": "audio/music.wav"})");
    StartEngine();
    engine::AudioSystem& audio = m_engine->Audio();
    std::vector<std::shared_ptr<AudioClip>> got;
    int calls = 0;
    // Runs for failed loads too, with a null clip, so calls counts every finished request and got
    // has one entry for each.
    auto keep = [&](std::shared_ptr<AudioClip> c) {
        ++calls;
        got.push_back(std::move(c));
    };
    audio.LoadClipAsync("music", keep);
    audio.LoadClipAsync("audio/music.wav", keep);
    audio.LoadClipAsync("nothing", keep);
    EXPECT_EQ(calls, 0) << "never inside the call";
    // The loads need both steps: WaitIdle lets the background work finish, and a frame delivers
    // the results. The limit of 100 rounds turns a lost callback into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 100 && calls < 3; ++i) {
        m_engine->GetAssets().WaitIdle();
        RunFrames(1);
    }
    ASSERT_EQ(calls, 3);
    // The indexes rely on callbacks arriving in the order of the requests: address, path, then the
    // unknown name.
    ASSERT_NE(got[0], nullptr);
    EXPECT_FLOAT_EQ(got[0]->Length(), 2.0f);
    EXPECT_EQ(got[1], got[0]) << "loads of one file that crossed share the first clip";
    EXPECT_EQ(got[2], nullptr);
    EXPECT_EQ(LogCount("'nothing'"), 1);
    EXPECT_EQ(audio.LoadClip("music"), got[0]);

    // Already loaded: still delivered in a later frame.
    audio.LoadClipAsync("music", keep);
    // Still 3 right after the call, although got keeps the clip loaded: a caller may count on its
    // callback not running before LoadClipAsync returns.
    EXPECT_EQ(calls, 3);
    m_engine->GetAssets().WaitIdle();
    RunFrames(1);
    ASSERT_EQ(calls, 4);
    EXPECT_EQ(got[3], got[0]);
}

}  // namespace
