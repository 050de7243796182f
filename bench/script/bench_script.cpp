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
            case 0: for (int32_t w : {3, 1, n, n, 0}) Put(s, w); break;
            case 1: for (int32_t w : {2, 1, 4, 100, 50}) Put(s, w); break;
            case 2: for (int32_t w : {3, 2, n, 0, 2, n + 1, 7, n + 2, 8}) Put(s, w); break;
            case 3: for (int32_t w : {7, 1, 500, -100, 120}) Put(s, w); break;
            case 4: for (int32_t w : {9, 1, 3}) Put(s, w); break;
            case 5: for (int32_t w : {15, 16, 2, 4, 1500}) Put(s, w); break;
            case 6: for (int32_t w : {4, n}) Put(s, w); break;
            case 7: for (int32_t w : {15, 100, 5, 2, 1000, 40, 80, 500}) Put(s, w); break;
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
