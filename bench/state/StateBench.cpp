// String-table hot paths: a lookup in the main table, and building one language's lists.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "state/GlobalData.h"

namespace {

// Times GlobalData's string lists on a generated table. MakeGrid writes the table as JSON text and
// reads it back through QueJsonFile, and BuildStringLists fills the lists that GetStringData
// searches, so the lookup benchmark builds them before its loop. The row count is shared by
// MakeGrid and Ids, which keeps the generated identifiers within the table.
constexpr int kRows = 2000;

// A table shaped like the real one: 42 language columns, identifiers of the usual families.
std::unique_ptr<QueJsonFile> MakeGrid() {
    nlohmann::json grid = nlohmann::json::array();
    // Braces around one string make a JSON array of one element, which push_back can extend; on a
    // plain JSON string it would throw. The rows below start the same way.
    nlohmann::json header = {"ID"};
    for (const std::string& n : QueLanguage::name) header.push_back(n);
    grid.push_back(header);
    for (int r = 0; r < kRows; ++r) {
        nlohmann::json row = {"ST_TEXT_" + std::to_string(100000 + r)};
        for (int c = 0; c < QueLanguage::LANGUAGE_COUNT; ++c)
            row.push_back("Text of row " + std::to_string(r) + " in column " + std::to_string(c) + ".");
        grid.push_back(row);
    }
    return QueJsonFile::FromText(grid.dump());
}

std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    // 7919 shares no factor with 2000, so each row is asked for once, in scattered order: rows 0,
    // 1919, 1838 and so on.
    for (int r = 0; r < kRows; ++r) ids.push_back("ST_TEXT_" + std::to_string(100000 + (r * 7919) % kRows));
    ids.push_back("ST_NOT_THERE");
    return ids;
}

void BM_GetStringData(benchmark::State& state) {
    engine::SetLogEcho(false);
    auto grid = MakeGrid();
    GlobalData::BuildStringLists(*grid, "EN");
    std::vector<std::string> ids = Ids();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GlobalData::GetStringData(ids[i]).size());
        if (++i == ids.size()) i = 0;
    }
}
BENCHMARK(BM_GetStringData)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_BuildLanguageLists(benchmark::State& state) {
    engine::SetLogEcho(false);
    auto grid = MakeGrid();
    for (auto _ : state) {
        GlobalData::BuildStringLists(*grid, "JA");
        benchmark::DoNotOptimize(GlobalData::StringList().data());
    }
}
BENCHMARK(BM_BuildLanguageLists)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
