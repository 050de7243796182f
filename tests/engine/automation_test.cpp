// The automation language: words, conditions, exit codes and the extension point.
#include "TestSupport.h"

#include <fstream>
#include <regex>
#include <set>

#include "app/Automation.h"
#include "app/Registration.h"
#include "engine/AutomationHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Object;

namespace {

// An empty result from SplitWords means failure, not the absence of words: a line holding only a
// comment must still succeed, with a list of zero words. A quoted empty string counts as a word of
// its own, so `text X ""` gives three.
TEST(AutomationWords, SplitsQuotesAndComments) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"tap Canvas/Button", {"tap", "Canvas/Button"}},
        {"  expect text A/B \"two words\"  ", {"expect", "text", "A/B", "two words"}},
        {"expect log \"say \\\"hi\\\"\"", {"expect", "log", "say \"hi\""}},
        {"frames 3 # a comment", {"frames", "3"}},
        {"# only a comment", {}},
        {"text X \"\"", {"text", "X", ""}},
    };
    for (auto& c : cases) {
        std::string err;
        auto w = app::SplitWords(c.line, err);
        ASSERT_TRUE(w) << c.line;
        EXPECT_EQ(*w, c.words) << c.line;
    }
    std::string err;
    // A quote left open is the failing case; the words before it are not handed back as if the
    // line had ended there.
    EXPECT_FALSE(app::SplitWords("expect text A \"open", err));
}

// docs/engine.md's two tables of words ("| Command |", "| Condition |" in its section Automation)
// name exactly the registered words, by their usage.
TEST(AutomationWords, TheDocumentListsEveryRegisteredWord) {
    // Runs before Commands() and Conditions() are read below, so the comparison sees whatever this
    // registers.
    app::RegisterAllComponents();
    std::ifstream in(LOCKBOX_SOURCE_DIR "/docs/engine.md");
    ASSERT_TRUE(in);
    std::map<std::string, std::set<std::string>> documented;  // table -> usages
    std::string line, table;
    bool inSection = false;
    const std::regex code("`([^`]+)`");
    while (std::getline(in, line)) {
        // Only a heading of exactly this text opens the section, and the next "## " heading closes
        // it. A "### " heading does not match the prefix, so it leaves the section open.
        if (line.rfind("## ", 0) == 0) inSection = line == "## Automation";
        if (!inSection) continue;
        if (line.rfind("| Command |", 0) == 0 || line.rfind("| Condition |", 0) == 0) {
            // Cuts the header's first word out as the key: in "| Command |" the name starts at 2
            // and the next space is at 9, so 7 characters are taken. The keys must equal the names
            // in `tables` below.
            table = line.substr(2, line.find(' ', 2) - 2);
            continue;
        }
        // A line without a leading bar ends the table, so rows of a later table under some other
        // header are not collected.
        if (line.rfind("|", 0) != 0) {
            table.clear();
            continue;
        }
        if (table.empty() || line.rfind("|---", 0) == 0) continue;
        // Only the first cell counts, so code quoted in the description column is not taken for a
        // word. A usage that itself held a bar would be cut short here.
        std::string first = line.substr(1, line.find('|', 1) - 1);
        // One cell may hold several usages, each in its own backticks; capture group 1 is the text
        // without them.
        for (std::sregex_iterator it(first.begin(), first.end(), code), end; it != end; ++it)
            documented[table].insert((*it)[1]);
    }
    const std::pair<const char*, std::vector<const engine::automation::Word*>> tables[] = {
        {"Command", engine::automation::Commands()}, {"Condition", engine::automation::Conditions()}};
    for (auto& [name, words] : tables) {
        std::set<std::string> registered;
        for (const auto* w : words) registered.insert(w->usage);
        // If a table is missing from the document, documented[name] creates an empty set, and
        // every registered word of that kind is then reported.
        for (auto& u : registered)
            EXPECT_TRUE(documented[name].count(u)) << name << " `" << u << "` is registered but not in docs/engine.md";
        for (auto& u : documented[name])
            EXPECT_TRUE(registered.count(u)) << name << " `" << u << "` is in docs/engine.md but not registered";
    }
    EXPECT_TRUE(engine::automation::Problems().empty());
}

// A world with one clickable button that counts its pings and one inactive object, plus Run(),
// which plays a script against it to the end.
class Automation : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto* root = m_engine->GetWorld().RootScene();
        Object* b = root->CreateRoot("Button");
        b->SetSize({100, 100});
        b->AddComponent<engine::Image>();
        auto* probe = b->AddComponent<test::Probe>();
        auto* btn = b->AddComponent<engine::Button>();
        // A click calls Ping on the probe, so Probe.pings shows from a script whether a tap
        // arrived.
        btn->m_onClick.push_back({b, probe, "Ping", 0});
        root->CreateRoot("Hidden")->SetActive(false);
    }
    // Returns the script's exit code, or -1 if it never finished, which no test expects. The
    // script is named t.run, and that name starts the messages the tests look for.
    int Run(const std::string& script, std::string* message = nullptr) {
        auto a = std::make_shared<app::Automation>(*m_engine);
        std::string err;
        // Scripts with unknown words or bad arguments must load too: their mistakes come out as
        // exit code 2 when the line is run.
        EXPECT_TRUE(a->LoadText(script, "t.run", err)) << err;
        // The hook outlives this run: it holds the automation only weakly.
        std::weak_ptr<app::Automation> weak = a;
        // Each Run adds one more hook to the same engine. Those of earlier runs find lock() empty
        // and do nothing, so a test may call Run many times.
        m_engine->AddInputHook([weak](engine::Engine&) {
            if (auto p = weak.lock()) p->Step();
        });
        // A wait that fails takes its time in frames and on the clock (loads run in real time).
        const double until = engine::automation::WallSeconds() + 10;
        // Gives up only when both limits are passed, 2000 frames and 10 seconds. Frames alone
        // could run out before a load has finished, and the clock alone could cut off a slow
        // machine.
        for (int i = 0; !a->Finished() && (i < 2000 || engine::automation::WallSeconds() < until); ++i)
            m_engine->Frame();
        if (message) *message = a->Message();
        return a->Finished() ? a->ExitCode() : -1;
    }
};

TEST_F(Automation, TapsCallsAndExpectations) {
    std::string msg;
    // The count adds up across the lines: the tap makes 1, Ping 2, PingWith 5 makes 7, and the tap
    // at 270, 480, the middle of the 540 x 960 design area where the button lies, makes 8. An
    // inactive object and one that does not exist both satisfy "inactive".
    EXPECT_EQ(Run("tap Button\nframes 1\nexpect field Button Probe.pings 1\n"
                  "call Button Ping\nexpect field Button Probe.pings 2\n"
                  "call Button PingWith 5\nexpect field Button Probe.pings 7\n"
                  "tapxy 270 480\nuntil field Button Probe.pings 8 2\n"
                  "expect active Button\nexpect inactive Hidden\nexpect inactive Nowhere\n",
                  &msg),
              0)
        << msg;
}

// Code 1 means the script was sound but a condition did not hold, at once or in time; code 2 means
// the line itself could not be carried out: an unknown word, wrong arguments, or a missing object,
// operation or field.
TEST_F(Automation, ExitCodesNameTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"frames 1\nexpect active Hidden\n", 1, "t.run:2: expected active Hidden"},
        {"until active Hidden 0.5\n", 1, "t.run:1: timed out"},
        {"jump Button\n", 2, "t.run:1: unknown command 'jump' (the nearest is 'dump')"},
        {"tpa Button\n", 2, "unknown command 'tpa' (the nearest is 'tap')"},
        {"drag 1 2 3\n", 2, "t.run:1: usage: drag X1 Y1 X2 Y2 [S]"},
        {"expect active\n", 2, "usage: active PATH"},
        {"expect\n", 2, "usage: expect COND"},
        {"tap Nowhere\n", 2, "t.run:1: no object 'Nowhere'"},
        {"call Button Fly\n", 2, "'Button' has no operation 'Fly'"},
        {"expect colour Button red\n", 2, "unknown condition 'colour' (the nearest is '"},
        {"expect field Button Probe.nope 1\n", 2, "'Probe' has no field 'nope'"},
        {"frames x\n", 2, "t.run:1:"},
    };
    for (auto& c : cases) {
        std::string msg;
        EXPECT_EQ(Run(c.script, &msg), c.code) << c.script;
        // The messages are matched as parts, so a case may leave out the "t.run:1: " prefix or, as
        // for 'colour', the end of the text.
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.script << " -> " << msg;
    }
}

TEST_F(Automation, WaitCountsFrameTime) {
    // Engine time is measured, not the clock. The tolerance of one and a half frames lets the wait
    // end one frame early or late, but not two.
    float start = m_engine->Time();
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    // 30 frames of 1/60 s, plus the frame that ran the command.
    EXPECT_NEAR(m_engine->Time() - start, 0.5f + 1.0f / 60, 1.5f / 60);
}

TEST_F(Automation, LogUrlFileAndExtensionConditions) {
    // The log line, the URL and the data file are all in place before the script starts, so its
    // "expect" lines find them at the first look.
    engine::Log("Data Result Error: 3");
    engine::platform::OpenURL("https://example.invalid/store");
    engine::platform::SetDataDir((m_dir / "data").string());
    WriteAsset("data/save.bin", std::string(37, '\0'));
    engine::automation::RegisterCondition("even N",
                                          [](const std::vector<std::string>& a, std::string&) -> std::optional<bool> {
                                              // The condition gets the words after its own name,
                                              // so for "even 4" a[0] is "4". It can be read
                                              // unchecked because the word count is compared with
                                              // the usage first, as the bare "expect even" below
                                              // shows.
                                              return std::stoi(a[0]) % 2 == 0;
                                          });
    std::string msg;
    EXPECT_EQ(Run("expect log \"Data Result Error:\"\nexpect url store\nexpect file save.bin 37\n"
                  "expect even 4\n",
                  &msg),
              0)
        << msg;
    // A wrong size is an expectation that failed, code 1; a path that climbs out of the data
    // directory is a mistake in the script, code 2.
    EXPECT_EQ(Run("expect file save.bin 33\n"), 1);
    EXPECT_EQ(Run("expect file ../save.bin 37\n"), 2);
    EXPECT_EQ(Run("expect even 3\n"), 1);
    EXPECT_EQ(Run("expect even\n"), 2);  // the word count comes from the usage
    // A second entry under the name is reported and changes nothing.
    engine::automation::RegisterCondition(
        "even A B", [](const std::vector<std::string>&, std::string&) { return std::optional<bool>(false); });
    ASSERT_EQ(engine::automation::Problems().size(), 1u);
    EXPECT_EQ(engine::automation::Problems()[0], "condition 'even' is registered twice");
    // Had the second entry replaced the first, this would fail: its usage wants two words and its
    // answer is always false.
    EXPECT_EQ(Run("expect even 4\n"), 0);
    // The usage "even N" takes one word, so 4 goes to the condition and 2 is left as the limit in
    // seconds.
    EXPECT_EQ(Run("until even 4 2\n"), 0);  // and tells the time limit from the condition
}

// When the game quits, what is left must expect it: conditions are read as "until" reads them.
TEST_F(Automation, QuitChecksTheRemainingConditions) {
    engine::platform::SetDataDir((m_dir / "data").string());
    WriteAsset("data/save.bin", std::string(37, '\0'));
    // No hook is added and no frame runs, so OnQuit() alone has to go through the whole script.
    app::Automation a(*m_engine);
    std::string err;
    ASSERT_TRUE(a.LoadText("until file save.bin 37 5\nuntil active Button 5\nexpect quit\n", "q.run", err)) << err;
    a.OnQuit();
    ASSERT_TRUE(a.Finished());
    EXPECT_EQ(a.ExitCode(), 1) << a.Message();
    EXPECT_EQ(a.Message(), "q.run:3: the game quit before this held");
}

}  // namespace
