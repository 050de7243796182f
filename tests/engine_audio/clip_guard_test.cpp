// Clips from outside: the header checks refuse what would make the decoder allocate or run long,
// take the real clips, and never promise less than the decoder makes.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "AudioTestSupport.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipGuard.h"
#include "engine/audio/MixerDevice.h"

using namespace audiotest;
using Bytes = std::vector<uint8_t>;

namespace {

void Put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
}

Bytes ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// A silent WAV of any PCM or float layout (MakeWav makes 16-bit ones only).
Bytes Wav(double seconds, int rate, int channels, int tag, int bits) {
    const uint32_t align = uint32_t(channels * bits / 8), data = uint32_t(seconds * rate) * align;
    Bytes b(44, 0);
    b.resize(44 + data, bits == 8 ? 0x80 : 0);
    std::memcpy(&b[0], "RIFF", 4);
    Put32(b, 4, 36 + data);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    Put32(b, 16, 16);
    b[20] = uint8_t(tag), b[22] = uint8_t(channels);
    Put32(b, 24, uint32_t(rate));
    Put32(b, 28, uint32_t(rate) * align);
    b[32] = uint8_t(align), b[34] = uint8_t(bits);
    std::memcpy(&b[36], "data", 4);
    Put32(b, 40, data);
    return b;
}

std::vector<std::filesystem::path> GameOggs() {
    std::vector<std::filesystem::path> out;
    for (const char* dir : {"assets/audio/se", "assets/audio/bgm"})
        for (const auto& e : std::filesystem::directory_iterator(std::filesystem::path(LOCKBOX_SOURCE_DIR) / dir))
            if (e.path().extension() == ".ogg") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

// MakeWav's layout: "fmt " at 12 (format 20, channels 22, rate 24, block 32, bits 34), "data" at 36.
TEST(ClipGuardTest, WavHeadersAreCheckedBeforeTheDecoder) {
    const Bytes good = MakeWav(0.5, 22050, 1);
    auto with = [&](auto change) {
        Bytes b = good;
        change(b);
        return b;
    };
    struct Case {
        const char* what;
        Bytes bytes;
        bool ok;
        double seconds;
    } cases[] = {
        {"a plain clip", good, true, 0.5},
        {"stereo at 8 kHz", MakeWav(2, 8000, 2), true, 2},
        {"data chunk claims 4 GiB", with([](Bytes& b) { Put32(b, 40, 0xFFFFFFF0u); }), false, 0},
        {"data chunk one byte longer than the file",
         with([&](Bytes& b) { Put32(b, 40, uint32_t(good.size() - 44 + 1)); }), false, 0},
        {"format chunk runs past the end", with([](Bytes& b) { Put32(b, 16, 0x7FFFFFFF); }), false, 0},
        {"ADPCM", with([](Bytes& b) { b[20] = 2; }), false, 0},
        {"three channels", with([](Bytes& b) {
             b[22] = 3;
             b[32] = 6;
         }),
         false, 0},
        {"a rate of 1 Hz", with([](Bytes& b) { Put32(b, 24, 1); }), false, 0},
        {"a rate of 4 GHz", with([](Bytes& b) { Put32(b, 24, 0xFFFFFFFFu); }), false, 0},
        {"block size that does not match", with([](Bytes& b) { b[32] = 7; }), false, 0},
        {"no format chunk", with([](Bytes& b) { std::memcpy(&b[12], "junk", 4); }), false, 0},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 30), false, 0},
        {"RIFF without WAVE", with([](Bytes& b) { std::memcpy(&b[8], "AVI ", 4); }), false, 0},
        {"not a clip", Bytes(100, 0x41), false, 0},
        {"empty", {}, false, 0},
    };
    for (const Case& c : cases) {
        std::string why;
        auto h = engine::ReadClipHeader(c.bytes, &why);
        EXPECT_EQ(bool(h), c.ok) << c.what << ": " << why;
        if (!h) {
            EXPECT_FALSE(why.empty()) << c.what;
            continue;
        }
        EXPECT_NEAR(h->Seconds(), c.seconds, 1e-3) << c.what;
    }
    // A chunk of odd length before the data is padded to an even offset.
    Bytes padded = good;
    const Bytes extra = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    padded.insert(padded.begin() + 36, extra.begin(), extra.end());
    Put32(padded, 4, uint32_t(padded.size() - 8));
    auto h = engine::ReadClipHeader(padded);
    ASSERT_TRUE(h);
    EXPECT_NEAR(h->Seconds(), 0.5, 1e-3);
}

// Every OGG of the game passes, and its bound holds what the decoder really makes; a flipped bit,
// a cut, bytes after the end or a second stream are refused.
TEST(ClipGuardTest, OggPagesAreCheckedAndTheirBoundHolds) {
    engine::SetLogEcho(false);
    double worst = 0;
    for (const auto& path : GameOggs()) {
        SCOPED_TRACE(path.filename().string());
        const Bytes ogg = ReadAll(path);
        std::string why;
        auto h = engine::ReadClipHeader(ogg, &why);
        ASSERT_TRUE(h) << why;
        EXPECT_EQ(h->format, engine::ClipHeader::Format::OggVorbis);
        auto clip = engine::AudioClip::FromMemory(ogg, path.filename().string());
        ASSERT_TRUE(clip);
        const double bound = h->Seconds();
        EXPECT_GE(bound + 1e-3, clip->Length());
        worst = std::max(worst, bound / std::max(1e-3, double(clip->Length())));
        // Short blocks count as long ones: sharp sounds come out up to half as long again, and
        // a clip's first packets make no sound at all.
        EXPECT_LT(bound, 1.5 * clip->Length() + 1.0) << "the bound should stay near the real length";
    }
    RecordProperty("worst bound / length", std::to_string(worst));

    const Bytes ogg = ReadAll(GameOggs().front());
    Bytes flipped = ogg;
    flipped[flipped.size() / 2] ^= 0x10;
    Bytes trailing = ogg;
    trailing.insert(trailing.end(), {1, 2, 3});
    Bytes chained = ogg;
    chained.insert(chained.end(), ogg.begin(), ogg.end());
    Bytes notVorbis = ogg;
    const std::string opus = "OpusHe";
    std::copy(opus.begin(), opus.end(), notVorbis.begin() + 28);  // page checksum now wrong as well
    struct Case {
        const char* what;
        Bytes bytes;
    } refused[] = {
        {"a flipped bit", flipped},
        {"cut short", Bytes(ogg.begin(), ogg.end() - 100)},
        {"bytes after the last page", trailing},
        {"two streams", chained},
        {"not Vorbis", notVorbis},
        {"only the first page", Bytes(ogg.begin(), ogg.begin() + 58)},
    };
    for (const Case& c : refused) {
        std::string why;
        EXPECT_FALSE(engine::ReadClipHeader(c.bytes, &why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(ClipGuardTest, DecodeRefusesClipsLongerThanTheLimit) {
    engine::SetLogEcho(false);
    engine::ClearLog();
    auto shortClip = engine::DecodeCheckedClip(MakeWav(1.0, 22050, 1), "boy01", 60);
    ASSERT_TRUE(shortClip);
    EXPECT_NEAR(shortClip->Length(), 1.0, 1e-3);
    // Longer than any line: refused before the decoder sees it.
    EXPECT_FALSE(engine::DecodeCheckedClip(MakeWav(61, 8000, 1), "boy02", 60));
    EXPECT_EQ(LogCount("boy02"), 1);
    // The extremes a pack can hold within the limits decode without the converter's sizes
    // overflowing: the slowest, narrowest clip at full length, and 16 MB of the fastest, widest.
    struct Extreme {
        const char* what;
        Bytes bytes;
        double seconds;
    } extremes[] = {{"8 kHz, 8-bit mono", Wav(59, 8000, 1, 1, 8), 59},
                    {"96 kHz float stereo", Wav(21.8, 96000, 2, 3, 32), 21.8}};
    for (Extreme& e : extremes) {
        auto clip = engine::DecodeCheckedClip(std::move(e.bytes), e.what, 60);
        ASSERT_TRUE(clip) << e.what << ": " << (engine::LogLines().empty() ? "" : engine::LogLines().back());
        EXPECT_NEAR(clip->Length(), e.seconds, 0.01) << e.what;
    }
    Bytes hostile = MakeWav(0.1, 22050, 1);
    Put32(hostile, 40, 0xFFFFFFF0u);
    EXPECT_FALSE(engine::DecodeCheckedClip(hostile, "boy03", 60));
    EXPECT_EQ(LogCount("boy03"), 1);
}

}  // namespace
