/*
 * Runs small record streams through QueScript in a windowless engine and checks what reaches the
 * fakes after each frame. Play writes the stream and the string table to files, waits for them to
 * load and starts the script; Frame then lets it run records until something makes it wait. Taps,
 * fade ends and button clicks are fed in between frames, and results are read from the fakes, the
 * recorded sounds and voices, and the script's own fields. A text or fade wait ends in one step
 * and the next record runs in the following one, so the number of Frame calls is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ScriptTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "script/QueScript.h"

namespace {
namespace fs = std::filesystem;
using T = QueScriptTypes;

// An engine without a window, a script object with a fake window and fade, two characters.
class ScriptFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::ClearLog();
        // The process id and test name keep the directories of tests running side by side apart,
        // since TearDown deletes the whole directory.
        m_dir = fs::temp_directory_path() / ("lockbox_script_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
        engine::EngineOptions o;
        o.render = false;
        o.assetDir = m_dir.string();
        m_engine = std::make_unique<engine::Engine>(o);
        m_scene = m_engine->GetWorld().CreateScene("Test");
        engine::Object* root = m_scene->CreateRoot("Script");
        m_script = root->AddComponent<QueScript>();
        m_script->m_charaNode = root->AddChild("Chara");
        m_script->m_bgNode = root->AddChild("Bg");
        m_script->SetWindow(&m_window, &m_window, &m_window);
        m_script->SetBwoiNode(&m_fade);
        m_script->SetSeFunc([this](std::span<const int32_t> a, void*) {
            m_se.push_back(std::to_string(a[0]) + "," + std::to_string(a[1]));
            return 0;
        });
        m_script->SetVoiceFunc([this](int32_t no) { m_voices.push_back(no); });
        for (int i = 1; i <= 2; ++i) {
            engine::Object* o = m_scene->CreateRoot("Chara" + std::to_string(i));
            m_chara[i] = o->AddComponent<FakeChara>();
        }
        m_bg = m_scene->CreateRoot("Bg100");
        m_bg2 = m_scene->CreateRoot("Bg101");
        m_window.typeInstantly = true;
    }
    void TearDown() override {
        // The engine goes first: it owns the script, which was given m_window and m_fade, and
        // those members are declared after m_engine, so leaving this to the destructor would
        // destroy them before it. The files are deleted only afterwards.
        m_engine.reset();
        fs::remove_all(m_dir);
    }
    // Writes the bytes and maps the address to the file. A second call with the same name replaces
    // the content, which is how one test loads several scripts under the same address.
    void File(const std::string& address, const std::string& name, const std::string& data) {
        std::ofstream(m_dir / name, std::ios::binary) << data;
        m_engine->GetAssets().SetCatalogEntry(address, (m_dir / name).string());
    }
    void Frame() {
        // Waiting for pending loads first makes their arrival independent of disk and thread
        // timing, so tests can count frames.
        m_engine->GetAssets().WaitIdle();
        m_engine->Frame();
    }
    // Registers the scene's characters and backgrounds, loads the script and starts it.
    void Play(const std::string& words, const std::string& grid = Grid({})) {
        m_script->SetCharaData(2, m_chara[2]->GetObject());
        m_script->SetCharaData(1, m_chara[1]->GetObject());
        m_script->SetBgNode(100, m_bg);
        m_script->SetBgNode(101, m_bg2);
        File("adv", "adv.bin", words);
        File("text", "text.json", grid);
        m_script->SetScript("adv", "text");
        // The frame limit turns a load that does not finish into a failed assertion instead of a
        // hang.
        for (int i = 0; i < 20 && !m_script->IsScriptLoad(); ++i) Frame();
        ASSERT_TRUE(m_script->IsScriptLoad());
        m_script->StartScript();
    }
    void Tap() { m_script->TouchFunc(); }
    // The records run so far, as the texts shown.
    std::string Se() {
        // Joins the sound requests recorded by the hook from SetUp, such as [0,1], and empties the
        // list, so a call reports only what was requested since the previous one.
        std::string s;
        for (auto& x : m_se) s += "[" + x + "]";
        m_se.clear();
        return s;
    }

    fs::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
    engine::Scene* m_scene = nullptr;
    QueScript* m_script = nullptr;
    FakeWindow m_window;
    FakeFade m_fade;
    FakeChara* m_chara[3] = {};
    engine::Object *m_bg = nullptr, *m_bg2 = nullptr;
    std::vector<std::string> m_se;
    std::vector<int32_t> m_voices;
};

// Columns are key, Japanese, English; the digits in the key are the number that a name or text
// record refers to.
const std::string kTexts = Grid({{"ST_NAME0001", "ケン", "Ken"},
                                 {"ST_TEXT0005", "五", "five"},
                                 {"ST_TEXT0006", "六", "six"},
                                 {"ST_TEXT0007", "七", "seven"},
                                 {"ST_TEXT0011", "左", "left"},
                                 {"ST_TEXT0012", "右", "right"}});

TEST_F(ScriptFixture, EmptyScriptEndsOnFirstStepAndReleasesCharacters) {
    Play("");
    // Starting an empty script does not end it; the end is noticed, and the characters and
    // backgrounds are let go, in the first step.
    EXPECT_FALSE(m_script->IsStop());
    Frame();
    EXPECT_TRUE(m_script->IsStop());
    EXPECT_TRUE(m_script->m_charaData.empty());
    EXPECT_TRUE(m_script->m_bgData.empty());
}

TEST_F(ScriptFixture, TextWaitsForATapThatFindsItShown) {
    m_window.typeInstantly = false;
    // Background 101; character 1 with face 4 at (100, 50), its y negated on reading; text 5 with
    // name 1 and voice 9; then text 6 without a name. The last 0 of each text record is its choice
    // count.
    Play(Words({1, 101, 2, 1, 4, 100, 50, 3, 1, 5, 9, 0, 3, 0, 6, 0, 0}), kTexts);
    Frame();  // BG, CHARA and TEXT run in one frame
    EXPECT_FALSE(m_bg->ActiveSelf());
    EXPECT_TRUE(m_bg2->ActiveSelf());
    EXPECT_TRUE(m_chara[1]->visible);
    EXPECT_EQ(m_chara[1]->face, 4);
    EXPECT_EQ(m_chara[1]->x, 100);
    EXPECT_EQ(m_chara[1]->y, -50);
    EXPECT_EQ(m_window.name, "Ken");
    EXPECT_EQ(m_window.text, "five");
    EXPECT_EQ(m_voices, std::vector<int32_t>{9});
    EXPECT_TRUE(m_script->m_wait);

    Tap();  // still typing: the tap completes it and the script keeps waiting
    Frame();
    EXPECT_EQ(Se(), "[0,1]");
    EXPECT_TRUE(m_script->m_wait);
    Frame();
    EXPECT_EQ(m_window.text, "five");

    Tap();  // shown: handled in this step, the next record runs one step later
    Frame();
    EXPECT_EQ(Se(), "[0,0]");
    EXPECT_FALSE(m_script->m_wait);
    EXPECT_EQ(m_window.text, "five");
    Frame();
    EXPECT_EQ(m_window.text, "six");
    EXPECT_EQ(m_window.name, "");
}

TEST_F(ScriptFixture, TapsOutsideATextWaitAreIgnored) {
    m_fade.end = false;
    Play(Words({6, 0, 500, 3, 0, 5, 0, 0}), kTexts);
    Frame();
    Tap();
    EXPECT_FALSE(m_script->m_textSkip);
    m_fade.end = true;
    Frame();
    Frame();
    EXPECT_EQ(m_window.text, "five");
    EXPECT_EQ(Se(), "");
}

TEST_F(ScriptFixture, TextZeroClearsAndGoesOnInTheSameFrame) {
    Play(Words({3, 1, 0, 0, 0, 3, 0, 7, 0, 0}), kTexts);
    m_window.text = "old";
    Frame();
    EXPECT_EQ(m_window.text, "seven");
    EXPECT_EQ(m_voices, (std::vector<int32_t>{0, 0}));  // the voice hook hears every text record
}

TEST_F(ScriptFixture, FunctionHoldsWithMinusOneThenGoesOn) {
    int calls = 0;
    // -1 keeps the script on this record, and the function is called again in the next frame; -2
    // goes on to the next record in the same frame. Calls 1 to 3 give -1 and call 4 gives -2, so
    // text 5 appears in frame 4.
    m_script->SetFunction([&](std::span<const int32_t>, void*) { return ++calls < 4 ? -1 : -2; }, 20, nullptr);
    Play(Words({15, 20, 0, 3, 0, 5, 0, 0}), kTexts);
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(calls, frame);
        EXPECT_EQ(m_window.text, "") << "frame " << frame;
    }
    Frame();
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(m_window.text, "five");
}

TEST_F(ScriptFixture, FunctionResultJumpsToTheFirstLabel) {
    struct Case {
        int32_t result;
        const char* text;
    } cases[] = {{7, "six"}, {8, "five"}};  // label 7 twice: the first wins; no label 8: next record
    for (const auto& c : cases) {
        m_script->SetFunction([&](std::span<const int32_t>, void*) { return c.result; }, 3, nullptr);
        // Function 3, text 5, label 7, text 6, label 7, text 7. A result of 7 skips text 5 and
        // lands on the first label; a result of 8 matches no label, so the record after the
        // function runs.
        Play(Words({15, 3, 0, 3, 0, 5, 0, 0, 4, 7, 3, 0, 6, 0, 0, 4, 7, 3, 0, 7, 0, 0}), kTexts);
        Frame();
        EXPECT_EQ(m_window.text, c.text) << "result " << c.result;
    }
}

TEST_F(ScriptFixture, MoveBackwardsLoopsUntilAFunctionLeaves) {
    int calls = 0;
    // Calls 1 and 2 return -2 and reach the goto, which leads back to label 3; call 3 returns 9
    // and jumps past the goto to label 9. It all fits in one frame because nothing in the loop
    // waits.
    m_script->SetFunction([&](std::span<const int32_t>, void*) { return ++calls < 3 ? -2 : 9; }, 30, nullptr);
    // label 3, func 30, goto 3, label 9, text 5
    Play(Words({4, 3, 15, 30, 0, 5, 3, 4, 9, 3, 0, 5, 0, 0}), kTexts);
    Frame();
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(m_window.text, "five");
}

TEST_F(ScriptFixture, LoopWithoutAWaitDoesNotFreezeTheFrame) {
    // Label 1 followed by a goto to label 1. The step has to break off by itself, log the loop and
    // leave the script running, or Frame would not return.
    Play(Words({4, 1, 5, 1}));
    Frame();
    EXPECT_FALSE(m_script->IsStop());
    EXPECT_TRUE(engine::LogContains("without a wait"));
}

TEST_F(ScriptFixture, FadeWaitsForTheFadeLayer) {
    Play(Words({6, 0, 500, 3, 0, 5, 0, 0}), kTexts);
    Frame();
    // The record's 500 milliseconds reach the fade layer as 0.5 seconds.
    EXPECT_EQ(m_fade.calls, std::vector<std::string>{"BlackOut 0.500000"});
    EXPECT_TRUE(m_script->m_bwoiFlag);
    Frame();
    EXPECT_EQ(m_window.text, "");
    m_fade.end = true;
    Frame();  // the wait ends in this step
    EXPECT_FALSE(m_script->m_bwoiFlag);
    EXPECT_EQ(m_window.text, "");
    Frame();
    EXPECT_EQ(m_window.text, "five");
}

TEST_F(ScriptFixture, FadeWithAnInvalidModeStartsNothingAndEndsWithAnIdleLayer) {
    Play(Words({6, 5, 500, 3, 0, 5, 0, 0}), kTexts);
    Frame();
    EXPECT_TRUE(m_fade.calls.empty());
    EXPECT_FALSE(m_script->m_bwoiFlag);  // cleared in the same step
    // A fade record ends the step even when its wait is cleared at once, so text 5 needs one more
    // frame.
    EXPECT_EQ(m_window.text, "");
    Frame();
    EXPECT_EQ(m_window.text, "five");
}

TEST_F(ScriptFixture, MovementWaitHoldsUntilTheMoveEnds) {
    // chara 1 at (0, 0) moves to (100, -200) over 100 ms; wait-move; text 5
    Play(Words({7, 1, 100, 100, 200, 16, 3, 0, 5, 0, 0}), kTexts);
    Frame();
    EXPECT_GT(m_chara[1]->x, 0);
    EXPECT_LT(m_chara[1]->x, 100);
    Tap();  // no text waits: ignored
    EXPECT_FALSE(m_script->m_textSkip);
    for (int i = 0; i < 6; ++i) Frame();
    EXPECT_EQ(m_chara[1]->x, 100);
    EXPECT_EQ(m_chara[1]->y, -200);
    Frame();
    EXPECT_EQ(m_window.text, "five");
}

// The test registers no function 100, so the script's own handler runs it; its arguments are
// character, duration, x, y and delay.
TEST_F(ScriptFixture, TapDuringATextFinishesMovementsAtOnce) {
    // func 100: chara 2 to (40, 80) over 1 s after 500 ms; text 5; wait-move; text 6
    Play(Words({15, 100, 5, 2, 1000, 40, 80, 500, 3, 0, 5, 0, 0, 16, 3, 0, 6, 0, 0}), kTexts);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(m_chara[2]->x, 0);  // still in its delay
    Tap();
    Frame();
    EXPECT_EQ(m_chara[2]->x, 40);
    EXPECT_EQ(m_chara[2]->y, 80);  // the function's y is not flipped
    // One tap closes the text and completes the movement, delay included, so the wait-move record
    // finds nothing to wait for and text 6 follows in the next frame.
    EXPECT_TRUE(m_script->m_charaPos.empty());
    EXPECT_EQ(m_chara[1]->skips, 1);
    Frame();
    EXPECT_EQ(m_window.text, "six");
}

TEST_F(ScriptFixture, FlagRecords) {
    Play(Words({10, 1, 1, 11, 1, 4}), kTexts);
    Frame();
    EXPECT_TRUE(engine::LogContains("エラー FLAG USED"));

    std::vector<int32_t> flags(2, 0);
    m_script->SetCharaData(1, m_chara[1]->GetObject());
    File("adv", "adv.bin", Words({10, 33, 1, 11, 33, 4, 3, 0, 5, 0, 0, 4, 4, 3, 0, 6, 0, 0}));
    m_script->SetScript("adv", "text", &flags);
    for (int i = 0; i < 5 && !m_script->IsScriptLoad(); ++i) Frame();
    m_script->StartScript();
    Frame();
    // Flag 33 lies in word 33 / 32 = 1 at bit 33 % 32 = 1, so setting it makes flags[1] equal 2 in
    // the caller's own vector. Record 11 then finds it set and jumps to label 4, passing over text
    // 5.
    EXPECT_EQ(flags[1], 2);
    EXPECT_EQ(m_window.text, "six");
}

TEST_F(ScriptFixture, ChoicesAreOfferedOnceTheTextIsShownAndThePickJumps) {
    // text 7 with choices 11 -> label 40, 12 -> label 41; label 40: text 5; label 41: text 6
    m_window.typeInstantly = false;
    Play(Words({3, 0, 7, 0, 2, 11, 40, 12, 41, 4, 40, 3, 0, 5, 0, 0, 4, 41, 3, 0, 6, 0, 0}), kTexts);
    Frame();
    EXPECT_EQ(m_window.text, "seven");
    EXPECT_TRUE(m_window.offers.empty());
    Tap();  // completes the typing; the buttons come once the view reports it shown
    Frame();
    EXPECT_EQ(Se(), "[0,1]");
    EXPECT_TRUE(m_window.offers.empty());
    Frame();
    ASSERT_EQ(m_window.offers.size(), 1u);
    EXPECT_EQ(m_window.offers[0], (std::vector<std::string>{"left", "right"}));
    EXPECT_EQ(m_script->m_selectWait, 1);
    EXPECT_EQ(m_script->m_selectButtonNo, -1);
    Tap();  // the window ignores taps while the buttons are up
    EXPECT_FALSE(m_script->m_textSkip);
    Frame();
    EXPECT_EQ(m_window.text, "seven");
    EXPECT_EQ(Se(), "");

    // The index counts from 0, so 1 picks "right", whose jump target is 41.
    m_script->OnSelectButtonClick(1);
    EXPECT_EQ(Se(), "[1,1]");
    Frame();  // the pick jumps to label 41
    EXPECT_EQ(m_script->m_selectWait, 0);
    EXPECT_FALSE(m_script->m_wait);
    Frame();
    EXPECT_EQ(m_window.text, "six");
    EXPECT_EQ(m_window.offers.size(), 1u);
}

TEST_F(ScriptFixture, ChoicesWithoutButtonsCloseOnATap) {
    // Without a window for the buttons the choice to label 40 cannot be picked; the tap closes the
    // text as if it had no choices, and the next record shows text 5.
    m_script->SetWindow(&m_window, &m_window, nullptr);
    Play(Words({3, 0, 7, 0, 1, 11, 40, 3, 0, 5, 0, 0, 4, 40}), kTexts);
    Frame();
    Tap();
    Frame();
    Frame();
    EXPECT_EQ(m_window.text, "five");
}

TEST_F(ScriptFixture, NamesAndTextsFromTheTable) {
    Play("", Grid({{"ST_NAME0001", "名", "name"},
                   {"ST_TEXT0001", "一", "one"},
                   {"ST_TEXT0002", "二", "two"},
                   {"ST_MENU001", "x", "menu"},
                   {"ST_TEXT0005", "a", "first"},
                   {"ST_TEXT0005", "b", "second"},
                   {"ST_TEXTABCD", "c", "not a number"}}));
    EXPECT_EQ(m_script->m_nameString.size(), 1u);
    EXPECT_EQ(m_script->m_textString.size(), 4u);
    EXPECT_EQ(m_script->GetNameString(1), "name");
    EXPECT_EQ(m_script->GetTextString(1), "one");
    EXPECT_EQ(m_script->GetTextString(2), "two");
    // Two rows carry number 5 and the lookup gives the first; a number without a row gives an
    // empty string.
    EXPECT_EQ(m_script->GetTextString(5), "first");
    EXPECT_EQ(m_script->GetTextString(3), "");
    EXPECT_EQ(m_script->m_stringDataFile, nullptr);
}

TEST_F(ScriptFixture, ScriptTablesReadTheCurrentLanguage) {
    m_script->SetLanguageSource([] { return std::string("JA"); });
    Play("", kTexts);
    EXPECT_EQ(m_script->GetTextString(5), "五");
    m_script->SetLanguageSource(nullptr);
    Play("", kTexts);
    EXPECT_EQ(m_script->GetTextString(5), "five") << "no source: English";
}

TEST_F(ScriptFixture, UnloadableAssetsEndTheScriptAtOnce) {
    struct Case {
        const char* what;
        bool script, table;
        std::string grid;
    } cases[] = {
        {"missing record stream", false, true, kTexts},
        {"missing string table", true, false, kTexts},
        {"string table not a grid", true, true, "{not json"},
    };
    for (const auto& c : cases) {
        engine::ClearLog();
        File("adv", "adv.bin", Words({3, 0, 5, 0, 0}));
        File("text", "text.json", c.grid);
        m_script->SetScript(c.script ? "adv" : "adv-missing", c.table ? "text" : "text-missing");
        for (int i = 0; i < 5 && !m_script->IsScriptLoad(); ++i) Frame();
        // A failed load still counts as loaded, so code waiting on IsScriptLoad goes on, and the
        // script then ends in its first step. Text 5 stays hidden even when its record stream is
        // good, because a missing or unreadable table ends the script too.
        ASSERT_TRUE(m_script->IsScriptLoad()) << c.what;
        m_script->StartScript();
        Frame();
        EXPECT_TRUE(m_script->IsStop()) << c.what;
        EXPECT_EQ(m_window.text, "") << c.what;
        int lines = 0;
        for (auto& l : engine::LogLines()) lines += l.find("the script ends") != std::string::npos;
        EXPECT_EQ(lines, 1) << c.what;
    }
}

TEST_F(ScriptFixture, BackgroundsAndCharactersLoadedByAddress) {
    File("bg3", "bg3.json", R"({"object": {"name": "Room3"}})");
    // load-bg 3, load-chara 9 (missing template), load-chara 2 (registered: moves to the end), bg 3
    m_script->SetCharaData(2, m_chara[2]->GetObject());
    // The characters are registered as 2, 1; the load record for 2 moves it to the end, giving the
    // order 1, 2 checked below.
    m_script->SetCharaData(1, m_chara[1]->GetObject());
    m_script->SetBgNode(100, m_bg);
    File("adv", "adv.bin", Words({12, 3, 13, 9, 13, 2, 1, 3}));
    File("text", "text.json", kTexts);
    m_script->SetScript("adv", "text");
    // Started before anything has loaded; the script holds its records back until the loads are
    // finished.
    m_script->StartScript();
    Frame();  // the assets arrive and are parsed; the template loads begin
    // Background 3 already has its place after 100 while its object is still null; the object is
    // filled in once the template has loaded.
    ASSERT_EQ(m_script->m_bgData.size(), 2u);
    EXPECT_EQ(m_script->m_bgData[1].obj, nullptr);
    EXPECT_FALSE(m_script->IsScriptLoad());
    EXPECT_EQ(m_script->m_scriptNo, 0);  // no record runs while loading
    Frame();
    EXPECT_TRUE(m_script->IsScriptLoad());
    engine::Object* room = m_script->m_bgData[1].obj;
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->Parent(), m_script->m_bgNode);
    EXPECT_TRUE(room->ActiveSelf());
    EXPECT_FALSE(m_bg->ActiveSelf());
    ASSERT_EQ(m_script->m_charaData.size(), 2u);  // the missing one is left out
    EXPECT_EQ(m_script->m_charaData[0].id, 1);
    EXPECT_EQ(m_script->m_charaData[1].id, 2);
    EXPECT_EQ(m_script->m_charaNode->Child(1), m_chara[2]->GetObject());  // drawn in list order
    EXPECT_TRUE(engine::LogContains("character 9"));
    Frame();
    EXPECT_TRUE(m_script->IsStop());
    Frame();
    EXPECT_EQ(m_script->m_bgNode->FindDeep("Room3"), nullptr);  // released with the script's end
}
}  // namespace
