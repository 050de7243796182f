/*
 * Compiles small script sources in memory and checks both products of the compiler: the binary
 * records and the JSON text grid. The records are read back with the game's own parser and the
 * grid with its string table reader, so writer and readers are held to the same format. One test
 * compares the sample script with the files made by the build, and another pins the start of each
 * error message. A failed compile must report its errors and leave no records.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScriptCompiler.h"
#include "script/QueScriptParser.h"
#include "script/ScriptStringTable.h"

namespace {
// Binary mode keeps the bytes as they are, which the comparison with the compiled file needs. A
// file that cannot be opened gives an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
const std::string kSample = std::string(LOCKBOX_SOURCE_DIR) + "/assets/scripts/src/sample.txt";

// The command-line compiler that the build runs writes what the library makes.
TEST(ScriptCompiler, SampleCompilesToWhatTheBuildMade) {
    ScriptCompileResult r = CompileScriptSource(ReadFile(kSample), "sample.txt");
    ASSERT_TRUE(r.ok) << (r.errors.empty() ? "" : r.errors[0]);
    EXPECT_EQ(r.words, ReadFile(LOCKBOX_GENERATED_DIR "/scripts/sample.bin"));
    EXPECT_EQ(r.grid, ReadFile(LOCKBOX_GENERATED_DIR "/scripts/sample.json"));
}

TEST(ScriptCompiler, GridHasEveryLanguageAndFillsFromEnglish) {
    ScriptCompileResult r = CompileScriptSource(
        "name boy : en \"Ken\" ja \"ケン\"\n"
        "text boy voice 7 : en \"Where?\" ja \"[何処|どこ]？\" fr \"Où ?\" nl \"Waar?\"\n",
        "t.txt");
    ASSERT_TRUE(r.ok) << r.errors[0];
    auto grid = nlohmann::json::parse(r.grid);
    // One header row, then one row for the name and one for the text. Names and texts are numbered
    // separately, so both start at 0001.
    ASSERT_EQ(grid.size(), 3u);
    ASSERT_EQ(grid[0].size(), 43u);
    // The header of this column ends in a space, and the table reader below has to be asked for
    // "NL " in the same form.
    EXPECT_EQ(grid[0][8], "NL ");
    EXPECT_EQ(grid[0][38], "EN");
    EXPECT_EQ(grid[1][0], "ST_NAME0001");
    EXPECT_EQ(grid[2][0], "ST_TEXT0001");
    // The source writes ruby as [base|reading]; the markup puts the reading first, in the tag, and
    // the base between the tags.
    EXPECT_EQ(grid[2][1], "<ruby=どこ>何処</ruby>？");
    EXPECT_EQ(grid[2][8], "Waar?");
    EXPECT_EQ(grid[2][29], "Où ?");
    EXPECT_EQ(grid[2][2], "Where?");  // Afrikaans untranslated: the English text
    // The game's own table reader takes the same cells.
    auto nl = ScriptGridStringTable::FromText(r.grid, "NL ");
    EXPECT_EQ(nl->GetStringData("ST_TEXT0001"), "Waar?");
}

// Ten source lines give eight records: the two choices are folded into the text before them, while
// each label is a record of its own. Label numbers follow first mention, not definition, so "end"
// is 1 from the goto and "other" is 2.
TEST(ScriptCompiler, RecordsAndLabels) {
    ScriptCompileResult r = CompileScriptSource(
        "goto end\n"
        "text : en \"a\"\n"
        "choice end : en \"x\"\n"
        "choice other : en \"y\"\n"
        "label other\n"
        "chara 1 face smile at 10 20\n"
        "move 2 to 5 -6 in 300\n"
        "move 2 to 5 -6 in 300 after 40\n"
        "func 17 @end 3\n"
        "label end\n",
        "t.txt");
    ASSERT_TRUE(r.ok) << r.errors[0];
    ParsedScript p = ParseScriptAsset(r.words);
    ASSERT_EQ(p.records.size(), 8u);
    EXPECT_EQ(std::get<QueScriptTypes::QueScriptMove>(p.records[0]).id, 1);  // labels by first appearance
    auto& t = std::get<QueScriptTypes::QueScriptText>(p.records[1]);
    ASSERT_TRUE(t.q);
    ASSERT_EQ(t.q->size(), 2u);
    // Choices share the numbering of the texts: "a" is text 1, so the first choice is text 2.
    EXPECT_EQ((*t.q)[0].text, 2);
    EXPECT_EQ((*t.q)[0].jump, 1);
    EXPECT_EQ((*t.q)[1].jump, 2);
    auto& c = std::get<QueScriptTypes::QueScriptAdvChara>(p.records[3]);
    EXPECT_EQ(c.face, 4);
    EXPECT_EQ(c.y, 20);  // written with y up, read back with y up
    EXPECT_EQ(std::get<QueScriptTypes::QueScriptCharaMove>(p.records[4]).y, -6);
    auto& f = std::get<QueScriptTypes::QueScriptFunction>(p.records[5]);
    EXPECT_EQ(f.funcNo, 100);
    // A move with a delay is written as function 100 instead of a move record. Its arguments are
    // reordered to id, duration, x, y and delay.
    EXPECT_EQ(f.argArray, (std::vector<int32_t>{2, 300, 5, -6, 40}));
    // "@end" is replaced by that label's number, 1, and the plain 3 is passed on.
    EXPECT_EQ(std::get<QueScriptTypes::QueScriptFunction>(p.records[6]).argArray, (std::vector<int32_t>{1, 3}));
}

TEST(ScriptCompiler, ErrorsNameFileAndLine) {
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"bg 1\nfly 3\n", "s.txt:2: unknown command 'fly'"},
        {"text bob : en \"hi\"\n", "s.txt:1: unknown speaker 'bob'"},
        {"\n\ntext : ja \"やあ\"\n", "s.txt:3: every text needs its English"},
        {"text : en \"open\n", "s.txt:1: the text is not closed"},
        {"text : en \"[漢字\"\n", "s.txt:1: ruby '[' is not closed"},
        {"text : en \"[漢字]\"\n", "s.txt:1: ruby wants [base|reading]"},
        {"text : xx \"a\"\n", "s.txt:1: unknown language 'XX'"},
        {"bg one\n", "s.txt:1: bg wants a number, got 'one'"},
        {"bg 99999999999\n", "s.txt:1: bg wants a number"},
        {"label a\nlabel a\n", "s.txt:2: label 'a' is defined twice"},
        {"bg 1\ngoto nowhere\n", "s.txt:2: label 'nowhere' is not defined"},
        {"bg 1\nchoice a : en \"x\"\nlabel a\n", "s.txt:2: 'choice' must follow a 'text' line"},
        {"name k : en \"K\"\nname k : en \"K\"\n", "s.txt:2: speaker 'k' is declared twice"},
        {"name k : ja \"[健|けん]\" en \"K\"\n", "s.txt:1: the name plate shows no ruby"},
        {"fade black-out\n", "s.txt:1: usage: fade"},
        {"set-flag 1 maybe\n", "s.txt:1: set-flag wants 'on' or 'off'"},
        {"bg 1 : en \"x\"\n", "s.txt:1: 'bg' takes no text"},
        {"text\n", "s.txt:1: the text is missing"},
        {"text : en \"a\\q\"\n", "s.txt:1: unknown escape"},
    };
    for (const auto& c : cases) {
        ScriptCompileResult r = CompileScriptSource(c.source, "s.txt");
        EXPECT_FALSE(r.ok) << c.source;
        ASSERT_FALSE(r.errors.empty()) << c.source;
        // rfind with position 0 matches only at the start, so a row may give just the beginning of
        // a longer message.
        EXPECT_EQ(r.errors[0].rfind(c.error, 0), 0u) << c.source << " gave: " << r.errors[0];
        EXPECT_TRUE(r.words.empty()) << c.source;
    }
}

TEST(ScriptCompiler, EscapesAndComments) {
    // After C++ has read its own escapes, the script holds \" and \[ and \n for the compiler to
    // resolve. The # inside the quotes is text; the one after them starts a comment.
    ScriptCompileResult r = CompileScriptSource("text : en \"a \\\"b\\\" \\[c\\] # d\\nx\"  # comment\n", "t.txt");
    ASSERT_TRUE(r.ok) << r.errors[0];
    auto grid = nlohmann::json::parse(r.grid);
    // Without a name line the text is in row 1; column 38 is English.
    EXPECT_EQ(grid[1][38], "a \"b\" [c] # d\nx");
}
}  // namespace
