/*
 * Checks how a condition table is turned into one result number. A table is a run of entries, each
 * a condition count, three words per condition (selector, comparison code, operand) and a result.
 * CheckConditionTable passes the conditions to a callback and returns the result of the first
 * entry whose conditions hold, or -1. The callback leads into a ParentSceneScript with a stub host
 * in one test and records its calls in another; the last test calls the comparison and selector
 * checks directly.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "script/ParentSceneScript.h"
#include "script/ScriptCondition.h"

namespace {
struct Host : ScriptSceneHost {
    bool game = true;
    void PlayScriptSe(int) override {}
    void FadeInBgm(int) override {}
    void FadeOutBgm() override {}
    void PlayVoiceClip(const std::string&) override {}
    bool HasVoicePack() const override { return false; }
    bool VoiceOn() const override { return false; }
    int Language() const override { return 0; }
    std::string LanguageName() const override { return "EN"; }
    bool HasFlag(int) const override { return false; }
    void OpenYesNoDialog(const std::string&) override {}
    int DialogAnswer() override { return 1; }
    void OpenStorePage() override {}
    bool IsGameScene() const override { return game; }
};

TEST(ScriptCondition, TablesInTheGameSceneAndElsewhere) {
    struct Case {
        const char* what;
        std::string table;
        int inGame, elsewhere;
    } cases[] = {
        {"selector 1000 equal to 0", Words({1, 1000, 1, 0, 5}), 5, -1},
        {"no conditions", Words({0, 9}), 9, 9},
        {"two conditions then a default", Words({2, 1000, 4, -1, 1000, 5, 0, 3, 0, 8}), 8, 3},
        {"unknown selector", Words({1, 7, 1, 0, 4}), -1, -1},
        {"empty table", "", -1, -1},
        {"entry past the end", Words({1, 1000, 1, 0}), -1, -1},
        {"negative count", Words({-1, 4}), -1, -1},
    };
    Host host;
    ParentSceneScript scene(host);
    QueScriptCondFunc cb = [&](const QueScriptTypes::ConditonFuncData& d, void* s) {
        return scene.CheckScriptCond(d, s);
    };
    for (const auto& c : cases) {
        host.game = true;
        EXPECT_EQ(CheckConditionTable(c.table, cb, nullptr), c.inGame) << c.what;
        // The flag changes after the scene was built, so the scene has to ask the host at each
        // check; an answer kept from construction would fail here.
        host.game = false;
        EXPECT_EQ(CheckConditionTable(c.table, cb, nullptr), c.elsewhere) << c.what;
    }
}

TEST(ScriptCondition, LaterConditionsOfAFailedEntryAreNotCalled) {
    std::vector<int> seen;
    QueScriptCondFunc cb = [&](const QueScriptTypes::ConditonFuncData& d, void*) {
        seen.push_back(d.f);
        return d.f == 2 ? 0 : 1;
    };
    // The second condition of the first entry gives 0, so selector 3 is not asked, yet its three
    // words must still be stepped over to reach the entry that yields 7.
    EXPECT_EQ(CheckConditionTable(Words({3, 1, 1, 0, 2, 1, 0, 3, 1, 0, 6, 1, 4, 1, 0, 7}), cb, nullptr), 7);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 4}));
}

TEST(ScriptCondition, IsCondAndKnownSelectors) {
    struct Case {
        int a, b, cond;
        bool holds;
    } cases[] = {{2, 3, 5, true}, {2, 3, 3, false}, {3, 3, 6, true}, {3, 3, 9, false},
                 {3, 3, 1, true}, {3, 4, 2, true},  {4, 3, 4, true}, {0, 3, 0, false}};
    for (auto c : cases)
        EXPECT_EQ(ParentSceneScript::IsCond(c.a, c.b, c.cond), c.holds) << c.a << " " << c.b << " " << c.cond;
    Host host;
    ParentSceneScript scene(host);
    EXPECT_FALSE(scene._CheckScriptCond({7, 1, 0}, nullptr, true));
    // Code 9 fails in IsCond above, yet the known selector passes here: with the last argument
    // true the comparison does not decide the answer.
    EXPECT_TRUE(scene._CheckScriptCond({1000, 9, 0}, nullptr, true));
    EXPECT_EQ(scene.CheckScriptCond({7, 1, 0}, nullptr), 0);
}
}  // namespace
