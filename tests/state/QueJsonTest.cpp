// QueJsonFile and QueJsonString: cell and column queries, loading through the seam, row filters.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Log.h"
#include "state/QueJsonString.h"
#include "state/QueLanguage.h"

namespace {

using L = QueLanguage;

// Checks how a JSON grid, whose first row is a header and whose first column holds ids, is turned
// into lookups by language column and id. QueJsonFile parses the grid and answers id, key and cell
// queries; QueJsonString builds a single-language text table from such a grid, with an optional
// row filter. Text comes either straight through FromText or through a ManualText that the test
// completes later, so the state before arrival can be tested too. The language settings and the
// log are global, so the fixture sets them before a test and puts them back afterwards.
class QueJsonTest : public ::testing::Test {
protected:
    // The damaged grids log on purpose, so echo is off. English as the original language gives the
    // table tests a known start.
    void SetUp() override {
        engine::SetLogEcho(false);
        L::SetOriginalLang(L::QUE_LANGUAGE_EN);
    }
    // ChangeLang overrides the original language until it is cleared, so a language left set here
    // would leak into the next test.
    void TearDown() override {
        L::ChangeLang(L::QUE_LANGUAGE_NON);
        engine::SetLogEcho(true);
    }
};

// Packs the awkward cases into one grid: EN appears twice, ST_TEXT0001 appears twice, one row is a
// cell short, and the last row has a number for its id and another in its EN cell.
constexpr const char* kGrid = R"([
  ["ID", "JA", "EN", "EN"],
  ["ST_NAME0001", "少年", "Boy", "second EN"],
  ["ST_TEXT0001", "こんにちは", "Hello"],
  ["ST_TEXT0001", "二度目", "Twice", "x"],
  [17, "数", 3.5, "x"]
])";

TEST_F(QueJsonTest, Queries) {
    auto f = QueJsonFile::FromText(kGrid);
    ASSERT_TRUE(f->IsReadEnd());
    // The numeric id 17 reads as an empty string but keeps its place, so ids and column data stay
    // aligned by index.
    EXPECT_EQ(*f->GetIdArray(), (std::vector<std::string>{"ST_NAME0001", "ST_TEXT0001", "ST_TEXT0001", ""}));
    EXPECT_EQ(*f->GetKeyArray(), (std::vector<std::string>{"JA", "EN", "EN"}));
    EXPECT_EQ(*f->GetDataArray("EN"), (std::vector<std::string>{"Boy", "Hello", "Twice", ""}))
        << "first EN column, short rows and non-text cells read as empty";
    EXPECT_FALSE(f->GetDataArray("KO"));
    EXPECT_FALSE(f->GetDataArray("ID")) << "header cell 0 is not a key";
    EXPECT_EQ(f->GetDataOne("JA", "ST_TEXT0001"), "こんにちは");
    // An unknown id and an unknown column both give an empty string, the same answer as a blank
    // cell.
    EXPECT_EQ(f->GetDataOne("EN", "ST_NOPE"), "");
    EXPECT_EQ(f->GetDataOne("KO", "ST_TEXT0001"), "");
}

TEST_F(QueJsonTest, DegenerateGrids) {
    struct Case {
        const char* what;
        const char* text;
        bool hasData;
        size_t ids;
    } cases[] = {
        {"not json", "[[", false, 0},
        {"object", R"({"a": 1})", false, 0},
        {"string", R"("x")", false, 0},
        {"empty array", "[]", true, 0},
        {"header only", R"([["ID", "EN"]])", true, 0},
        {"rows not arrays", R"([["ID", "EN"], 5, {"x": 1}, ["ST_A", "a"]])", true, 3},
        {"empty text", "", false, 0},
    };
    // The id count leaves out the header but keeps rows that are not arrays: 5, the object and the
    // ST_A row make 3.
    for (const Case& c : cases) {
        auto f = QueJsonFile::FromText(c.text);
        EXPECT_TRUE(f->IsReadEnd()) << c.what;
        // Unreadable text gives null arrays, while a valid but empty grid gives arrays that exist
        // and have no elements.
        EXPECT_EQ(bool(f->GetIdArray()), c.hasData) << c.what;
        EXPECT_EQ(bool(f->GetKeyArray()), c.hasData) << c.what;
        if (c.hasData) { EXPECT_EQ(f->GetIdArray()->size(), c.ids) << c.what; }
        EXPECT_FALSE(f->GetDataArray("EN") && !c.hasData) << c.what;
        // Three ids occur in one case alone, the one that has a ST_A row to find.
        EXPECT_EQ(f->GetDataOne("EN", "ST_A"), c.hasData && c.ids == 3 ? "a" : "") << c.what;
    }
}

// A grid that would read as blank texts says why in one log line; a whole one says nothing.
TEST_F(QueJsonTest, DamagedGridsSayWhatIsWrong) {
    struct Case {
        const char* what;
        const char* text;
        const char* log;  // nullptr: no line
    } cases[] = {
        {"whole", R"([["ID", "EN"], ["ST_A", "a"]])", nullptr},
        {"no header", "[]", "no header row"},
        {"header without columns", R"([["ID"], ["ST_A", "a"]])", "names no columns"},
        {"header without rows", R"([["ID", "JA", "EN"]])", "a header without rows"},
        {"rows cut short", R"([["ID", "JA", "EN"], ["ST_A", "a", "b"], ["ST_B", "b"], ["ST_C"]])",
         "2 rows shorter than the header's 3 cells (first: row 2)"},
        {"cells not text", R"([["ID", "EN"], ["ST_A", 5], 7])", "2 rows or cells are not text"},
        {"not rows", R"({"ID": "EN"})", "not an array of rows"},
    };
    // In "rows cut short" the header is row 0, so ST_B is row 2; it has 2 cells and ST_C has 1,
    // which makes two short rows. In "cells not text" the 5 and the bare 7 add up to 2.
    for (const Case& c : cases) {
        // Without this the line count would include messages from the previous case.
        engine::ClearLog();
        auto f = QueJsonFile::FromText(c.text);
        if (c.log) {
            EXPECT_TRUE(engine::LogContains(c.log)) << c.what;
            EXPECT_EQ(engine::LogLines().size(), 1u) << c.what;
        } else {
            EXPECT_TRUE(engine::LogLines().empty()) << c.what;
        }
    }
}

TEST_F(QueJsonTest, LoadCompletesOnlyWhenTheAssetHasArrived) {
    auto text = std::make_shared<ManualText>();
    // The constructor already asks the loader for its address; nothing has to be called first.
    QueJsonFile f("text3", ManualLoader(text));
    EXPECT_EQ(text->address, "text3");
    EXPECT_FALSE(f.IsReadEnd());
    EXPECT_FALSE(f.GetIdArray());
    text->Arrive(kGrid);
    // ManualText notifies nobody, so the file finds out about the arrival by asking the request
    // when it is queried.
    EXPECT_TRUE(f.IsReadEnd());
    EXPECT_EQ(f.GetIdArray()->size(), 4u);

    auto missing = std::make_shared<ManualText>();
    QueJsonFile g("text9", ManualLoader(missing));
    // A failed load also ends the read; the null id array is what tells it from a successful one.
    missing->Fail();
    EXPECT_TRUE(g.IsReadEnd());
    EXPECT_FALSE(g.GetIdArray());
}

TEST_F(QueJsonTest, NoLoaderFailsAtOnce) {
    QueJsonFile f("string", QueTextLoader());
    EXPECT_TRUE(f.IsReadEnd());
    EXPECT_FALSE(f.GetIdArray());
}

TEST_F(QueJsonTest, StringListForTheCurrentLanguage) {
    auto text = std::make_shared<ManualText>();
    QueJsonString s("text1", nullptr, ManualLoader(text));
    EXPECT_FALSE(s.IsInit());
    // Changed after construction but before the text arrives: the Japanese results show that the
    // language is read when the table is built.
    L::ChangeLang(L::QUE_LANGUAGE_JA);
    text->Arrive(kGrid);
    EXPECT_TRUE(s.IsInit());
    EXPECT_EQ(s.GetStringData("ST_TEXT0001"), "こんにちは") << "first row wins";
    EXPECT_EQ(s.GetStringData("ST_NAME0001"), "少年");
    EXPECT_EQ(s.GetStringData("ST_NONE"), "");
    // With no filter all four rows are listed, including the second ST_TEXT0001 and the row with
    // the empty id.
    EXPECT_EQ(s.List().size(), 4u);
    // Built once: a later language change does not rebuild a script's table.
    L::ChangeLang(L::QUE_LANGUAGE_NON);
    EXPECT_TRUE(s.IsInit());
    EXPECT_EQ(s.GetStringData("ST_NAME0001"), "少年");
}

TEST_F(QueJsonTest, RowFilterAndFallback) {
    L::SetOriginalLang(L::QUE_LANGUAGE_TH);  // no TH column: EN
    auto text = std::make_shared<ManualText>();
    std::vector<int> asked;
    // Returning true drops the row. Row 0 goes by its id and row 2 by its text, which leaves rows
    // 1 and 3.
    QueJsonString s(
        "text2",
        [&](const std::vector<std::string>& ids, const std::vector<std::string>& texts, int i) {
            asked.push_back(i);
            return ids[size_t(i)].starts_with("ST_NAME") || texts[size_t(i)] == "Twice";
        },
        ManualLoader(text));
    text->Arrive(kGrid);
    ASSERT_TRUE(s.IsInit());
    // The filter is asked once per row, in grid order, and also for rows it drops.
    EXPECT_EQ(asked, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(s.GetStringData("ST_NAME0001"), "");
    EXPECT_EQ(s.GetStringData("ST_TEXT0001"), "Hello");
    EXPECT_EQ(s.List().size(), 2u);
}

}  // namespace
