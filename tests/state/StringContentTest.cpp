// The compiled main table, as the game loads it: all 42 columns, EN and JA texts, EN fill-in.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "state/GlobalData.h"

namespace {

TEST(StringContent, CompiledTableServesEveryLanguage) {
    engine::SetLogEcho(false);
    std::ifstream in(LOCKBOX_GENERATED_DIR "/strings/string.json");
    ASSERT_TRUE(in) << "the build compiles " LOCKBOX_GENERATED_DIR "/strings/string.json";
    std::stringstream text;
    text << in.rdbuf();
    auto grid = QueJsonFile::FromText(text.str());
    ASSERT_TRUE(grid->GetKeyArray());
    std::vector<std::string> expect(QueLanguage::name.begin(), QueLanguage::name.end());
    EXPECT_EQ(*grid->GetKeyArray(), expect);

    GlobalData::ClearStringTables();
    GlobalData::BuildStringLists(*grid, "EN");
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Yes");
    std::string english = GlobalData::GetStringData("ST_BOOT001");
    EXPECT_FALSE(english.empty());
    for (const auto& entry : GlobalData::StringList())
        EXPECT_FALSE(entry.data.empty()) << std::get<std::string>(entry.id) << " has no English text";

    GlobalData::BuildStringLists(*grid, "JA");
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "はい");
    for (const auto& entry : GlobalData::StringList())
        EXPECT_FALSE(entry.data.empty()) << std::get<std::string>(entry.id) << " has no Japanese text";

    // No Dutch texts yet: the column is there and holds the English ones.
    GlobalData::BuildStringLists(*grid, "NL ");
    EXPECT_EQ(GlobalData::GetStringData("ST_BOOT001"), english);
    EXPECT_FALSE(engine::LogContains("has no column 'NL '"));
    GlobalData::ClearStringTables();
    engine::SetLogEcho(true);
}

}  // namespace
