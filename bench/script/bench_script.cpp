// Parsing a story script of 5,000 words (a long script), which happens once per script inside one
// frame; the target is under 200 microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "script/QueScriptParser.h"

namespace {
void Put(std::string& s, int32_t w) {
    for (int k = 0; k < 4; ++k) s += char((uint32_t(w) >> (8 * k)) & 0xff);
}

// A mix like a real script: texts (some with choices), characters, moves, faces, functions, labels.
std::string MakeScript(size_t words) {
    std::string s;
    int n = 0;
    while (s.size() / 4 + 9 <= words) {
        switch (n++ % 8) {
        case 0:
            for (int32_t w : {3, 1, n, n, 0}) Put(s, w);
            break;
        case 1:
            for (int32_t w : {2, 1, 4, 100, 50}) Put(s, w);
            break;
        case 2:
            for (int32_t w : {3, 2, n, 0, 2, n + 1, 7, n + 2, 8}) Put(s, w);
            break;
        case 3:
            for (int32_t w : {7, 1, 500, -100, 120}) Put(s, w);
            break;
        case 4:
            for (int32_t w : {9, 1, 3}) Put(s, w);
            break;
        case 5:
            for (int32_t w : {15, 16, 2, 4, 1500}) Put(s, w);
            break;
        case 6:
            for (int32_t w : {4, n}) Put(s, w);
            break;
        case 7:
            for (int32_t w : {15, 100, 5, 2, 1000, 40, 80, 500}) Put(s, w);
            break;
        }
    }
    while (s.size() / 4 < words) Put(s, 16);
    return s;
}

void BM_ParseScript5000Words(benchmark::State& state) {
    const std::string script = MakeScript(5000);
    for (auto _ : state) {
        ParsedScript p = ParseScriptAsset(script);
        benchmark::DoNotOptimize(p.records.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(script.size()));
}
BENCHMARK(BM_ParseScript5000Words)->Unit(benchmark::kMicrosecond);
}  // namespace

// The ruby typewriter: laying out a 300-character Japanese text with ten rubies (once per text
// record; target under 1 ms) and one frame of typing (target under 50 microseconds).
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/text/Text.h"
#include "script/QueText.h"

namespace {
struct TextWindow {
    engine::Engine engine{[] {
        engine::EngineOptions o;
        o.render = false;
        return o;
    }()};
    QueText* view = nullptr;
    TextWindow() {
        engine::Scene* scene = engine.GetWorld().CreateScene("Bench");
        engine::Object* root = scene->CreateRoot("WindowText");
        view = root->AddComponent<QueText>();
        for (int i = 0; i < 3; ++i) {
            view->m_rubyText.push_back(Line(root, 12));
            view->m_mainText.push_back(Line(root, 24));
        }
    }
    static engine::Text* Line(engine::Object* parent, float size) {
        engine::Object* o = parent->AddChild("Line");
        o->SetSize({480, size * 1.4f});
        auto* t = o->AddComponent<engine::Text>();
        t->m_fontSize = size;
        t->m_horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        t->m_language = "ja";
        return t;
    }
};

// 300 visible characters, ten of them bases of rubies, a colour tag and three line breaks.
std::string JapaneseText() {
    const std::string plain = "むかしむかしあるところにふるいいえがありました。そのいえのとびらはいつもしまっていて";
    std::string s;
    int visible = 0, rubies = 0;
    while (visible < 300) {
        if (rubies < 10 && visible % 29 == 7) {
            s += "<ruby=かぎ>鍵</ruby>";
            ++rubies;
            ++visible;
            continue;
        }
        if (visible == 100) s += "<color=#ffcc66>";
        if (visible == 140) s += "</color>";
        if (visible % 80 == 79) s += "\n";
        const size_t at = size_t(visible % 40) * 3;
        s += plain.substr(at, 3);
        ++visible;
    }
    return s;
}

void BM_QueTextSetText300WithTenRubies(benchmark::State& state) {
    TextWindow w;
    const std::string text = JapaneseText();
    w.view->SetText(text);  // fonts and the first shaping outside the loop
    for (auto _ : state) {
        w.view->SetText(text);
        benchmark::DoNotOptimize(w.view->m_text.data());
    }
    state.counters["rows"] = double(w.view->DisplayLineCount());
    state.counters["rubies"] = double(w.view->m_rubyData.size());
}
BENCHMARK(BM_QueTextSetText300WithTenRubies)->Unit(benchmark::kMicrosecond);

// One frame's typing step at one character per frame, scrolling whenever the window is full
// and starting over at the end, so rubies and line changes are in the mix.
void BM_QueTextTypingStep(benchmark::State& state) {
    TextWindow w;
    const std::string text = JapaneseText();
    w.view->SetText(text);
    for (auto _ : state) {
        w.view->Step(0.051f);
        if (w.view->m_writeLine >= 3 || w.view->IsEnd()) {
            state.PauseTiming();
            if (w.view->IsEnd()) w.view->SetText(text);
            else w.view->OnClick();
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_QueTextTypingStep)->Unit(benchmark::kMicrosecond);
}  // namespace
