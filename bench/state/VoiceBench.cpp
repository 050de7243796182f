// Voice clips: what a voiced line costs the main thread now that clips decode on the asset worker
// (against the synchronous decode it replaced), and what the header checks cost.
#include <benchmark/benchmark.h>

#include <zip.h>

#include <unistd.h>

#include <time.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipGuard.h"
#include "state/GlobalData.h"

namespace {

using Bytes = std::vector<uint8_t>;

// CPU time of the calling thread: what the main thread itself spends, whatever else the machine runs.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

Bytes SilentWav(double seconds, int rate) {
    const uint32_t data = uint32_t(seconds * rate) * 2;
    Bytes b(44 + data, 0);
    auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    std::memcpy(&b[0], "RIFF", 4);
    put32(4, 36 + data);
    std::memcpy(&b[8], "WAVEfmt ", 8);
    put32(16, 16);
    b[20] = 1, b[22] = 1;  // PCM, mono
    put32(24, uint32_t(rate));
    put32(28, uint32_t(rate * 2));
    b[32] = 2, b[34] = 16;
    std::memcpy(&b[36], "data", 4);
    put32(40, data);
    return b;
}

// The pack of the report: 58 small zip entries whose decoded sound is long (silence deflates to
// almost nothing), each just under the voice limit.
struct LongVoicePack {
    LongVoicePack() {
        engine::SetLogEcho(false);
        dir = std::filesystem::temp_directory_path() / ("lockbox-voice-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::platform::SetDataDir(dir.string());
        wav = SilentWav(59, 22050);
        int err = 0;
        zip* z = zip_open(GlobalData::VoiceFilePath().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
        for (int i = 1; i <= 58; ++i) {
            char name[16];
            std::snprintf(name, sizeof name, "boy%02d.wav", i);
            zip_file_add(z, name, zip_source_buffer(z, wav.data(), wav.size(), 0), 0);
        }
        zip_close(z);
        engine::EngineOptions o;
        o.headless = true;
        o.render = false;
        engine = std::make_unique<engine::Engine>(o);
        GlobalData::InitVoiceAsset();
    }
    ~LongVoicePack() {
        GlobalData::UnloadVoiceAsset();
        engine.reset();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    Bytes wav;
    std::unique_ptr<engine::Engine> engine;
};

// The synchronous path the game had: unzip and decode inside the frame that plays the line.
void BM_VoiceDecodedInTheFrame(benchmark::State& state) {
    LongVoicePack pack;
    int i = 0;
    for (auto _ : state) {
        char name[8];
        std::snprintf(name, sizeof name, "boy%02d", i++ % 58 + 1);
        benchmark::DoNotOptimize(GlobalData::GetVoiceData(name));
    }
}
BENCHMARK(BM_VoiceDecodedInTheFrame)->Unit(benchmark::kMillisecond)->Iterations(8);

// Now: the request, then frames until the clip has arrived; the counter is the main thread's CPU
// time in the longest of those frames (or in the request), which bounds what a voice costs a frame.
void BM_VoiceFromTheWorker(benchmark::State& state) {
    LongVoicePack pack;
    int i = 0;
    double worst = 0;
    for (auto _ : state) {
        char name[8];
        std::snprintf(name, sizeof name, "boy%02d", i++ % 58 + 1);
        bool arrived = false;
        double t0 = ThreadMs();
        GlobalData::LoadVoiceDataAsync(name, [&](std::shared_ptr<engine::AudioClip> c) { arrived = c != nullptr; });
        worst = std::max(worst, ThreadMs() - t0);
        while (!arrived) {
            t0 = ThreadMs();
            pack.engine->Frame();
            worst = std::max(worst, ThreadMs() - t0);
        }
    }
    state.counters["worst_frame_ms"] = worst;
}
BENCHMARK(BM_VoiceFromTheWorker)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

// The checks a clip passes before its decode: a real Ogg clip's pages, and the refusal of a WAV
// whose data chunk claims 4 GiB (the decoder would allocate that much).
void BM_ClipHeaderOfARealOgg(benchmark::State& state) {
    std::ifstream in(std::string(LOCKBOX_ASSET_DIR) + "/audio/se/se05_door_open.ogg", std::ios::binary);
    const Bytes ogg((std::istreambuf_iterator<char>(in)), {});
    for (auto _ : state) benchmark::DoNotOptimize(engine::ReadClipHeader(ogg));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(ogg.size()));
}
BENCHMARK(BM_ClipHeaderOfARealOgg);

void BM_RefuseA4GiBWav(benchmark::State& state) {
    engine::SetLogEcho(false);
    Bytes wav = SilentWav(0.1, 22050);
    for (int i = 0; i < 4; ++i) wav[40 + size_t(i)] = 0xFF;
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::DecodeCheckedClip(wav, "boy01", 60));
        engine::ClearLog();
    }
}
BENCHMARK(BM_RefuseA4GiBWav);

}  // namespace
