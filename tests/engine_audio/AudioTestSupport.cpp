/*
 * Makes WAV bytes by hand and runs a headless engine over a temporary folder for each test. SetUp
 * writes an empty catalog and then starts the engine. A test that needs assets writes its files
 * and catalog first and calls StartEngine again, which replaces the engine and its Root scene, so
 * a source made before that call must not be used after it. Sound time passes only as frames are
 * run, through RunFrames or Await.
 */
#include "AudioTestSupport.h"

#include <cmath>
#include <fstream>
#include <random>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace audiotest {

namespace {
// WAV numbers are little-endian, so the low byte goes first: 0x1234 is stored as 34 12. Put32
// relies on this and writes its low half first.
void Put16(std::vector<uint8_t>& b, unsigned v) {
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
    Put16(b, v & 0xffff);
    Put16(b, v >> 16);
}
void PutTag(std::vector<uint8_t>& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(uint8_t(t[i]));
}
}  // namespace

std::vector<uint8_t> MakeWav(double seconds, int rate, int channels) {
    uint32_t frames = uint32_t(std::lround(seconds * rate));
    uint32_t dataBytes = frames * uint32_t(channels) * 2;
    std::vector<uint8_t> b;
    PutTag(b, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 header bytes less 8 is 36. Half a
    // second of mono at 44100 Hz has 44100 data bytes, so 44136 is written.
    Put32(b, 36 + dataBytes);
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    Put32(b, 16);
    Put16(b, 1);  // PCM
    Put16(b, unsigned(channels));
    Put32(b, uint32_t(rate));
    Put32(b, uint32_t(rate * channels * 2));
    Put16(b, unsigned(channels * 2));
    Put16(b, 16);
    PutTag(b, "data");
    Put32(b, dataBytes);
    for (uint32_t i = 0; i < frames; ++i) {
        int s = int(3000 * std::sin(2 * M_PI * 440.0 * i / rate));
        // The mask keeps the two's complement bits of a negative sample, so -1 becomes 0xffff.
        // Each channel gets the same sample.
        for (int c = 0; c < channels; ++c) Put16(b, unsigned(s) & 0xffff);
    }
    return b;
}

std::string AsString(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

int LogCount(const std::string& text) {
    int n = 0;
    for (const auto& l : engine::LogLines())
        if (l.find(text) != std::string::npos) ++n;
    return n;
}

void AudioFixture::SetUp() {
    engine::RegisterEngineComponents();
    engine::SetLogEcho(false);
    engine::ClearLog();
    std::random_device rd;
    m_dir = std::filesystem::temp_directory_path() / ("lockbox-audio-test-" + std::to_string(rd()));
    std::filesystem::create_directories(m_dir);
    WriteAsset("catalog.json", "{}");
    StartEngine();
}

void AudioFixture::TearDown() {
    // The engine goes first, so that it is no longer there to use the folder when that is deleted.
    m_engine.reset();
    std::filesystem::remove_all(m_dir);
    engine::SetLogEcho(true);
}

void AudioFixture::WriteAsset(const std::string& rel, const std::string& content) {
    auto p = m_dir / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << content;
}

void AudioFixture::StartEngine() {
    // Without this reset, make_unique would build the new engine while the old one still existed.
    m_engine.reset();
    engine::EngineOptions o;
    o.headless = true;
    o.render = false;
    o.assetDir = m_dir.string();
    m_engine = std::make_unique<engine::Engine>(o);
    ASSERT_TRUE(m_engine->Ok());
    m_engine->GetWorld().CreateScene("Root");
}

void AudioFixture::RunFrames(int n) {
    for (int i = 0; i < n; ++i) m_engine->Frame();
}

void AudioFixture::Await(const engine::AsyncOp& op) {
    // Gives up quietly after 200 rounds, so a caller still has to check that the operation
    // succeeded.
    for (int i = 0; i < 200 && !op.IsDone(); ++i) {
        m_engine->GetAssets().WaitIdle();
        m_engine->Frame();
    }
}

std::shared_ptr<engine::AudioClip> AudioFixture::Clip(double seconds) {
    return engine::AudioClip::FromMemory(MakeWav(seconds), "tone" + std::to_string(seconds));
}

engine::AudioSource* AudioFixture::NewSource(const std::string& group) {
    engine::Object* o = m_engine->GetWorld().RootScene()->CreateRoot("Sound");
    auto* s = o->AddComponent<engine::AudioSource>();
    s->SetGroup(group);
    return s;
}

}  // namespace audiotest
