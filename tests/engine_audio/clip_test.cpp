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
    const WavCase cases[] = {
        {0.5, 44100, 1, 0}, {0.25, 44100, 2, 0}, {1.0, 22050, 2, 0.001}, {0.3, 8000, 1, 0.001}, {0, 44100, 1, 0},
    };
    engine::SetLogEcho(false);
    for (const WavCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seconds << " s at " << c.rate << " Hz, " << c.channels << " ch");
        auto clip = AudioClip::FromMemory(MakeWav(c.seconds, c.rate, c.channels), "voice01");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), "voice01");
        if (c.tolerance == 0) EXPECT_FLOAT_EQ(clip->Length(), float(c.seconds));
        else EXPECT_NEAR(clip->Length(), c.seconds, c.tolerance);
        EXPECT_NE(clip->Native(), nullptr);
    }
}

TEST(AudioClipTest, DamagedDataGivesNothingAndOneLogLine) {
    std::vector<uint8_t> wav = MakeWav(0.2);
    std::vector<uint8_t> truncatedHeader(wav.begin(), wav.begin() + 30);
    std::vector<uint8_t> badFormat = wav;
    badFormat[20] = 0x55;  // not PCM, not any known coding
    std::vector<uint8_t> fakeOgg = {'O', 'g', 'g', 'S', 0, 2};
    fakeOgg.resize(400, 0xAB);
    std::vector<uint8_t> noise(2048);
    for (size_t i = 0; i < noise.size(); ++i) noise[i] = uint8_t(i * 7919 >> 3);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"empty", {}}, {"truncated-header", truncatedHeader}, {"bad-format", badFormat},
        {"fake-ogg", fakeOgg}, {"noise", noise},
    };
    engine::SetLogEcho(false);
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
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
    WriteAsset("audio/broken.ogg", "OggS not really");
    StartEngine();
    engine::AudioSystem& audio = m_engine->Audio();

    auto byAddress = audio.LoadClip("beep");
    ASSERT_NE(byAddress, nullptr);
    EXPECT_FLOAT_EQ(byAddress->Length(), 0.25f);
    EXPECT_EQ(byAddress->Name(), "beep");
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
    EXPECT_EQ(engine::LogLines().size(), 3u);
}

}  // namespace
