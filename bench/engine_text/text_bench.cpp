// Text costs: laying out a paragraph (Latin, Japanese, Arabic) and a headless frame that draws
// 50 texts that did not change.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"

using namespace engine;

namespace {

// Measures LayoutText on its own, without an engine, and whole frames of an Engine with and
// without texts. The layout benchmarks take their input from kParagraphs, and the two UTF-8
// helpers trim the repeated Japanese paragraph to an exact length. Each benchmark does its work
// once before the timed loop, so first-use costs stay out of the result. The frame benchmarks set
// the SDL driver variables before they construct the Engine.
size_t CountCodePoints(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts code
    // points: the three bytes E5 BC 95 add 1.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

// Stops at the first byte of the code point after the last wanted one, so the cut can't split a
// character. For two 3-byte characters and count 1 it breaks at i = 3 and returns the first three
// bytes. A text with fewer code points comes back whole.
std::string TakeCodePoints(const std::string& s, size_t count) {
    size_t n = 0, i = 0;
    for (; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            if (n == count) break;
            ++n;
        }
    }
    return s.substr(0, i);
}

// The order is fixed by the users: BM_LayoutParagraph picks an entry and its language by the same
// number (0 en, 1 ja, 2 ar), and BM_LayoutJapanese300 takes entry 1.
const char* kParagraphs[] = {
    "The drawer is locked. A small brass key might open it, but where could it be? Perhaps behind the "
    "painting in the hall, or under the <color=#ff0000>red</color> carpet near the <b>old clock</b>.",
    "引き出しには鍵がかかっている。小さな真鍮の鍵で開きそうだが、どこにあるのだろう？廊下の絵の裏か、"
    "古い時計のそばの<color=#ff0000>赤い</color>絨毯の下かもしれない。",
    "الدرج مقفل. قد يفتحه مفتاح نحاسي صغير، ولكن أين يمكن أن يكون؟ ربما خلف اللوحة في القاعة، أو تحت السجادة "
    "الحمراء بالقرب من الساعة القديمة.",
};

void BM_LayoutParagraph(benchmark::State& state) {
    TextSettings s;
    s.fontSize = 24;
    s.width = 480;
    s.height = 400;
    s.language = state.range(0) == 1 ? "ja" : state.range(0) == 2 ? "ar" : "en";
    const char* text = kParagraphs[state.range(0)];
    LayoutText(text, s);  // fonts found and opened once
    for (auto _ : state) {
        TextLayout l = LayoutText(text, s);
        benchmark::DoNotOptimize(l.glyphs.data());
    }
}
BENCHMARK(BM_LayoutParagraph)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A 300-character Japanese paragraph wrapped to 480 units; the atlas is warm after the first run.
void BM_LayoutJapanese300(benchmark::State& state) {
    TextSettings s;
    s.fontSize = 24;
    s.width = 480;
    s.height = 900;
    s.language = "ja";
    std::string text;
    while (CountCodePoints(text) < 300) text += kParagraphs[1];
    // The loop appends whole paragraphs and may pass 300, so the surplus is cut here. The count
    // runs over the raw text, colour tags included.
    text = TakeCodePoints(text, 300);
    LayoutText(text, s);
    for (auto _ : state) {
        TextLayout l = LayoutText(text, s);
        benchmark::DoNotOptimize(l.glyphs.data());
    }
}
BENCHMARK(BM_LayoutJapanese300)->Unit(benchmark::kMicrosecond);

void BM_FrameWith50Texts(benchmark::State& state) {
    // The last argument 1 replaces a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    RegisterEngineComponents();
    Engine e;
    Scene* scene = e.GetWorld().CreateScene("Bench");
    for (int i = 0; i < 50; ++i) {
        Object* o = scene->AddRoot(std::make_unique<Object>("T" + std::to_string(i)));
        o->SetSize({250, 30});
        // Two columns at x = -130 and 130; i / 2 is an integer division, so each pair shares a
        // row, from y = 450 down to 450 - 24 * 36 = -414.
        o->SetLocalPosition({i % 2 ? 130.0f : -130.0f, 450.0f - (i / 2) * 36.0f});
        Text* t = o->AddComponent<Text>();
        t->m_fontSize = 18;
        t->m_language = i % 3 == 0 ? "ja" : "";
        t->SetText(i % 3 == 0 ? "引き出しには鍵がかかっている" : "Label number " + std::to_string(i) + " <b>bold</b>");
    }
    // The first frame with the new texts is left out of the timing; the loop changes no text after
    // it.
    e.Frame();
    for (auto _ : state) e.Frame();
}
BENCHMARK(BM_FrameWith50Texts)->Unit(benchmark::kMicrosecond);

// The same frame without texts: what the text drawing adds is the difference.
void BM_FrameEmpty(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    RegisterEngineComponents();
    Engine e;
    e.GetWorld().CreateScene("Bench");
    e.Frame();
    for (auto _ : state) e.Frame();
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace
