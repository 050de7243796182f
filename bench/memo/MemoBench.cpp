// The memo pad's hot paths on the game's 480 x 600 page: a long stroke with the widest pen,
// painted and uploaded, and the encoding of a slot file.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/RawImage.h"
#include "game/Memo.h"
#include "game/MemoSlot.h"

namespace {

struct Pad {
    Pad() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        engine::SetLogEcho(false);
        engine = std::make_unique<engine::Engine>();
        auto* image = root.AddChild("Canvas")->AddComponent<engine::RawImage>();
        image->m_texture = "art/memo/page.png";
        memo = root.AddComponent<Memo>();
        memo->m_image = image;
        memo->Start();
        memo->OnSelectPen(2);
    }
    std::unique_ptr<engine::Engine> engine;
    engine::Object root{"Memo"};
    Memo* memo = nullptr;
};

// 500 dots of 16 x 16 pixels (a steep line 500 pixels high), then the upload of the canvas.
void BM_MemoStroke500WidestPen(benchmark::State& state) {
    Pad pad;
    if (!pad.memo->HasPictures()) {
        state.SkipWithError("no page");
        return;
    }
    pad.memo->StartStroke(-1, {20, 40});
    bool back = false;
    for (auto _ : state) {
        pad.memo->MoveStroke(back ? engine::Vec2{20, 40} : engine::Vec2{470, 540});
        back = !back;
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_MemoStroke500WidestPen)->Unit(benchmark::kMicrosecond);

void BM_MemoEncodeSlot(benchmark::State& state) {
    Pad pad;
    for (auto _ : state) {
        auto bytes = memo::EncodeSlot(pad.memo->GetBuffer(0));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetBytesProcessed(state.iterations() * int64_t(pad.memo->GetBuffer(0).size()) * 3);
}
BENCHMARK(BM_MemoEncodeSlot)->Unit(benchmark::kMicrosecond);

void BM_MemoDecodeSlot(benchmark::State& state) {
    Pad pad;
    auto bytes = memo::EncodeSlot(pad.memo->GetBuffer(0));
    for (auto _ : state) {
        memo::DecodeSlot(bytes, pad.memo->GetBuffer(1));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemoDecodeSlot)->Unit(benchmark::kMicrosecond);

}  // namespace
