// Engine hot paths: loading and instantiating a large scene file; one headless frame of a scene
// with many images.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/SceneData.h"
#include "engine/Sprites.h"
#include "engine/ui/Image.h"

namespace {

// A scene document of n objects: rows of groups, each an image with a button.
nlohmann::json BigScene(int n) {
    nlohmann::json rows = nlohmann::json::array();
    // made counts objects and starts at 1 for the Canvas. A full row adds ten, nine cells and then
    // the row itself, so rows are named Row1, Row11, Row21.
    int made = 1;
    while (made < n) {
        nlohmann::json row = {{"name", "Row" + std::to_string(made)},
                              {"position", {0, made % 900 - 450}},
                              {"size", {500, 40}},
                              {"children", nlohmann::json::array()}};
        // i and made advance together, so made - i stays at the number in the row's name. In
        // Row11, Cell3 is built with made 14, and 14 - 3 = 11 gives the click target
        // Canvas/Row11/Cell3, the cell itself.
        for (int i = 0; i < 9 && made < n; ++i, ++made) {
            row["children"].push_back(
                {{"name", "Cell" + std::to_string(i)},
                 {"position", {i * 50 - 200, 0}},
                 {"size", {40, 40}},
                 {"components",
                  {{{"type", "Image"}, {"color", "#80C0FFFF"}},
                   {{"type", "Button"},
                    {"onClick",
                     {{{"target", "Canvas/Row" + std::to_string(made - i) + "/Cell" + std::to_string(i)},
                       {"op", "SetNativeSize"}}}}}}}});
        }
        ++made;
        rows.push_back(row);
    }
    // The extra pair of braces makes "objects" an array holding one object, so the document has a
    // single root, which BM_Instantiate1000 relies on when it takes roots[0].
    return {{"objects", {{{"name", "Canvas"}, {"size", {540, 960}}, {"children", rows}}}}};
}

struct Setup {
    Setup() {
        // The last argument 0 keeps a driver already set in the environment. Setup has to come
        // before the Engine in each benchmark, so that the variable and the component classes are
        // in place first.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::SetLogEcho(false);
        static bool registered = false;
        // The library may enter a benchmark function several times while it looks for an iteration
        // count, and each entry makes a new Setup; the static flag keeps registration to one per
        // process.
        if (!registered) engine::RegisterEngineComponents();
        registered = true;
    }
};

// Builds the document into a new scene (joining it awakes every component); the unload is not timed.
void BuildIntoScene(benchmark::State& state, engine::Engine& e, const nlohmann::json& doc) {
    auto r = engine::BuildDocument(doc, "bench.json", nullptr);
    if (!r.Ok()) state.SkipWithError(r.ErrorText().c_str());
    engine::Scene* scene = e.GetWorld().CreateScene("Bench");
    for (auto& root : r.roots) scene->AddRoot(std::move(root));
    // Without the unload each pass would leave another thousand objects in the world for the next
    // one. Timing has to run again before the benchmark loop takes its next step.
    state.PauseTiming();
    e.GetWorld().UnloadScene(scene);
    e.GetWorld().FlushDestroyed();
    state.ResumeTiming();
}

void BM_BuildScene1000(benchmark::State& state) {
    Setup s;
    engine::EngineOptions o;
    o.render = false;
    engine::Engine e(o);
    auto doc = BigScene(1000);
    std::string text = doc.dump();
    // Parsing is inside the loop here and outside it in BM_InstantiateParsed1000, so the gap
    // between the two results is the cost of ParseJson.
    for (auto _ : state) {
        std::string err;
        auto parsed = engine::ParseJson(text, "bench.json", err);
        BuildIntoScene(state, e, *parsed);
    }
}
BENCHMARK(BM_BuildScene1000)->Unit(benchmark::kMillisecond);

// Instantiating a template whose document is already parsed (what repeated instantiation does).
void BM_InstantiateParsed1000(benchmark::State& state) {
    Setup s;
    engine::EngineOptions o;
    o.render = false;
    engine::Engine e(o);
    std::string err;
    auto parsed = engine::ParseJson(BigScene(1000).dump(), "bench.json", err);
    for (auto _ : state) BuildIntoScene(state, e, *parsed);
}
BENCHMARK(BM_InstantiateParsed1000)->Unit(benchmark::kMillisecond);

void BM_Instantiate1000(benchmark::State& state) {
    Setup s;
    engine::EngineOptions o;
    o.render = false;
    engine::Engine e(o);
    std::string err;
    auto parsed = engine::ParseJson(BigScene(1000).dump(), "bench.json", err);
    auto r = engine::BuildDocument(*parsed, "bench.json", nullptr);
    engine::Scene* scene = e.GetWorld().CreateScene("Bench");
    engine::Object* canvas = scene->AddRoot(std::move(r.roots[0]));
    canvas->SetActive(false);
    for (auto _ : state) {
        // The copy joins no scene and is freed at the end of the pass, so its destruction is part
        // of the measured time.
        auto copy = engine::Clone(*canvas);
        benchmark::DoNotOptimize(copy.get());
    }
}
BENCHMARK(BM_Instantiate1000)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame500Images(benchmark::State& state) {
    Setup s;
    engine::EngineOptions o;
    o.headless = true;
    engine::Engine e(o);
    engine::Scene* scene = e.GetWorld().CreateScene("Bench");
    engine::Object* canvas = scene->CreateRoot("Canvas");
    canvas->SetSize({540, 960});
    const char* sprites[] = {"art/gallery/key.svg", "art/gallery/gem.png", "art/gallery/lock.svg", ""};
    for (int i = 0; i < 500; ++i) {
        engine::Object* o2 = canvas->AddChild("Img" + std::to_string(i));
        // i / 20 is an integer division made before the multiplication: 20 columns and 25 rows,
        // from (-250, -440) to (244, 424) for image 499.
        o2->SetLocalPosition({float(i % 20) * 26 - 250, float(i / 20) * 36 - 440});
        o2->SetSize({24, 24});
        o2->SetLocalRotation(i % 3 == 0 ? 20.0f : 0.0f);
        o2->AddComponent<engine::Image>()->SetSprite(sprites[i % 4]);
    }
    // Let the pictures load before measuring.
    for (int i = 0; i < 200 && e.Sprites().Pending() > 0; ++i) {
        // The limit of 200 rounds ends the wait even if a picture stays pending.
        e.Frame();
        e.GetAssets().WaitIdle();
    }
    // The loop above ends on WaitIdle, or runs no frame at all if nothing was pending, so one more
    // untimed frame comes before the measurement.
    e.Frame();
    for (auto _ : state) e.Frame();
}
BENCHMARK(BM_HeadlessFrame500Images)->Unit(benchmark::kMillisecond);

}  // namespace
