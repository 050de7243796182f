/*
 * Checks the numbered functions and the sound and voice hooks that scenes give to QueScript, with
 * fakes in place of the game. ScriptInit or Register fills script.m_function; a helper finds an
 * entry by id and calls it with its stored setData, and the effects land in the fakes' lists in
 * order. Delayed sounds and dialog answers move on through ScriptStep. A function returns -1 while
 * something is still running, -2 when there is nothing to wait for or jump to, and otherwise the
 * label to jump to.
 */
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "script/GameSceneScript.h"
#include "script/ParentSceneScript.h"
#include "script/QueScript.h"

namespace {
struct FakeHost : ScriptSceneHost {
    std::vector<int> se;
    std::vector<std::string> log;
    bool pack = true, voice = true, gameScene = true;
    // dialog -1 stands for no answer yet; 0 opens the store page and 1 does not.
    int lang = 37, dialog = -1;
    std::vector<int> flags;
    void PlayScriptSe(int no) override { se.push_back(no); }
    void FadeInBgm(int no) override { log.push_back("bgm " + std::to_string(no)); }
    void FadeOutBgm() override { log.push_back("bgm stop"); }
    void PlayVoiceClip(const std::string& name) override { log.push_back("voice " + name); }
    bool HasVoicePack() const override { return pack; }
    bool VoiceOn() const override { return voice; }
    int Language() const override { return lang; }
    std::string LanguageName() const override { return "EN"; }
    bool HasFlag(int f) const override { return std::find(flags.begin(), flags.end(), f) != flags.end(); }
    void OpenYesNoDialog(const std::string& id) override { log.push_back("dialog " + id); }
    int DialogAnswer() override { return dialog; }
    void OpenStorePage() override { log.push_back("store"); }
    bool IsGameScene() const override { return gameScene; }
};

std::vector<int32_t> A(std::initializer_list<int32_t> a) { return a; }

class SceneScriptTest : public ::testing::Test {
protected:
    FakeHost host;
    ParentSceneScript scene{host};
    QueScript script;
    FakeFade fade;
    void SetUp() override { scene.ScriptInit(script, &fade); }
    // Calls function no as a function record would.
    int32_t Call(int no, std::vector<int32_t> args) {
        for (auto& f : script.m_function)
            if (f.id == no) return f.func(args, f.setData);
        // No function tested here returns -99, so an id that was never registered cannot pass for
        // a -1 or -2 result.
        return -99;
    }
};

TEST_F(SceneScriptTest, InitRegistersTheBaseFunctionsAndHooks) {
    std::vector<int> ids;
    for (auto& f : script.m_function) ids.push_back(f.id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 6, 14, 15, 16, 17, 18, 20, 25}));
    EXPECT_EQ(script.m_bwoiNode, &fade);
    EXPECT_TRUE(script.m_seFunc);
    EXPECT_TRUE(script.m_voiceFunc);
    EXPECT_EQ(Call(14, A({3})), -2);
    EXPECT_EQ(Call(15, A({})), -2);
    EXPECT_EQ(Call(6, A({1, 2})), -2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"bgm 3", "bgm stop"}));
}

TEST_F(SceneScriptTest, DelayedSoundIsReplacedByALaterOne) {
    EXPECT_EQ(Call(16, A({4, 1500})), -2);
    for (int i = 0; i < 30; ++i) scene.ScriptStep(1.0f / 60);
    // Half a second has passed, so the first sound is still pending when this one takes its place.
    // Five steps are about 83 ms, short of 100 ms; the 200 after them run past the first sound's
    // 1.5 s too, yet only 5 is heard.
    Call(16, A({5, 100}));
    for (int i = 0; i < 5; ++i) scene.ScriptStep(1.0f / 60);
    EXPECT_TRUE(host.se.empty());
    for (int i = 0; i < 200; ++i) scene.ScriptStep(1.0f / 60);
    EXPECT_EQ(host.se, std::vector<int>{5});
}

TEST_F(SceneScriptTest, DelayedSoundPlaysAfterItsTime) {
    Call(16, A({4, 1500}));
    // 89 steps are 1.483 s, just short of 1500 ms; three more make 1.533 s.
    for (int i = 0; i < 89; ++i) scene.ScriptStep(1.0f / 60);
    EXPECT_TRUE(host.se.empty());
    for (int i = 0; i < 3; ++i) scene.ScriptStep(1.0f / 60);
    EXPECT_EQ(host.se, std::vector<int>{4});
}

TEST_F(SceneScriptTest, SingleArgumentSoundPlaysAtOnceEvenWhileSkipping) {
    scene.m_scriptSkip = true;
    Call(16, A({4}));
    EXPECT_EQ(host.se, std::vector<int>{4});
}

TEST_F(SceneScriptTest, NoVoiceSoundOnlyWithoutVoices) {
    Call(25, A({6}));
    EXPECT_TRUE(host.se.empty());
    // Either switch is enough: 6 plays with voices off, 7 with no pack, while the first call, with
    // both on, stays silent.
    host.voice = false;
    Call(25, A({6}));
    host.voice = true;
    host.pack = false;
    Call(25, A({7}));
    EXPECT_EQ(host.se, (std::vector<int>{6, 7}));
}

TEST_F(SceneScriptTest, LanguageAndFlagJumps) {
    struct Case {
        int lang;
        int32_t result;
    } cases[] = {{0, 30}, {37, 30}, {28, -2}, {7, -2}};
    for (auto c : cases) {
        // Languages 0 and 37 take the jump and get the argument back as the label; 28 and 7 go on
        // with -2.
        host.lang = c.lang;
        EXPECT_EQ(Call(17, A({30})), c.result) << "language " << c.lang;
    }
    EXPECT_EQ(Call(18, A({12})), -2);
    // Function 18 takes its jump once the host has flag 86.
    host.flags = {86};
    EXPECT_EQ(Call(18, A({12})), 12);
}

TEST_F(SceneScriptTest, ReviewPromptOncePerVisit) {
    EXPECT_EQ(Call(20, A({})), -1);
    EXPECT_EQ(Call(20, A({})), -1);  // still open: no second dialog
    // The host still answers -1, so this step leaves m_reviewCheck at 1. Answer 0 then opens the
    // store and moves it to 2, after which function 20 returns -2 and asks no more.
    scene.ScriptStep(1.0f / 60);
    EXPECT_EQ(scene.m_reviewCheck, 1);
    host.dialog = 0;
    scene.ScriptStep(1.0f / 60);
    EXPECT_EQ(scene.m_reviewCheck, 2);
    EXPECT_EQ(Call(20, A({})), -2);
    EXPECT_EQ(Call(20, A({})), -2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"dialog ST_GAME001", "store"}));
}

TEST_F(SceneScriptTest, ReviewAnsweredNoOpensNothing) {
    Call(20, A({}));
    host.dialog = 1;
    scene.ScriptStep(1.0f / 60);
    EXPECT_EQ(Call(20, A({})), -2);
    EXPECT_EQ(host.log, (std::vector<std::string>{"dialog ST_GAME001"}));
}

TEST_F(SceneScriptTest, VoiceClipNames) {
    // 1 to 99 are boy clips; above 100, the number less 100 is a cape clip, and both stop at 99:
    // 105 gives cape05, 250 gives 150 and so cape99. 100 itself still counts as boy and becomes
    // boy99; 0 and below play nothing.
    struct Case {
        int32_t no;
        const char* clip;  // "" plays nothing
    } cases[] = {{7, "boy07"},    {105, "cape05"}, {100, "boy99"}, {1, "boy01"},
                 {101, "cape01"}, {250, "cape99"}, {0, ""},        {-3, ""}};
    for (auto c : cases) {
        host.log.clear();
        script.m_voiceFunc(c.no);
        std::vector<std::string> want;
        if (*c.clip) want.push_back(std::string("voice ") + c.clip);
        EXPECT_EQ(host.log, want) << c.no;
    }
}

TEST_F(SceneScriptTest, VoicesNeedThePackAndVoiceOnAndNoSkip) {
    // Each mode breaks one of the three conditions and keeps the other two: 0 the pack, 1 the
    // voice setting, 2 skipping.
    for (int mode = 0; mode < 3; ++mode) {
        host.pack = mode != 0;
        host.voice = mode != 1;
        scene.m_scriptSkip = mode == 2;
        host.log.clear();
        script.m_voiceFunc(7);
        EXPECT_TRUE(host.log.empty()) << "mode " << mode;
    }
}

TEST_F(SceneScriptTest, SoundHookRequests) {
    int32_t page[] = {0, 0}, hurry[] = {0, 1}, pick[] = {1, 2};
    for (auto* r : {page, hurry, pick}) EXPECT_EQ(script.m_seFunc(std::span<const int32_t>(r, 2), nullptr), 0);
    EXPECT_EQ(host.se, (std::vector<int>{3, 0}));
    scene.m_scriptSkip = true;
    script.m_seFunc(std::span<const int32_t>(page, 2), nullptr);
    EXPECT_EQ(host.se.size(), 2u);
}

TEST_F(SceneScriptTest, CharacterFunctions) {
    engine::Object a("A"), b("B");
    auto* ca = a.AddComponent<FakeChara>();
    script.SetCharaData(1, &a);
    EXPECT_EQ(Call(2, A({1, 3})), -2);
    EXPECT_EQ(ca->anim, 3);
    // FakeChara counts down on each check: 2 and 1 still run, 0 has ended, hence -1, -1, -2.
    ca->animFrames = 2;
    EXPECT_EQ(Call(5, A({1, 1})), -1);
    EXPECT_EQ(Call(5, A({1, 1})), -1);
    EXPECT_EQ(Call(5, A({1, 1})), -2);
    EXPECT_EQ(Call(5, A({9, 1})), -2);  // no such character
    EXPECT_EQ(Call(2, A({})), -2);      // too few arguments: nothing
}

struct FakeGame : GameScriptHost {
    FakeChara main, second;
    std::vector<std::string> log;
    float animTime = 0;
    IScriptChara* MainChara() override { return &main; }
    IScriptChara* Chara2() override { return &second; }
    void ShowScriptMask(bool on) override { log.push_back(on ? "mask on" : "mask off"); }
    void FireScriptTrigger(const std::string& t) override { log.push_back("script " + t); }
    float ScriptAnimTime(int layer) override { return layer == 1 ? animTime : -1; }
    void FireBg101Trigger(const std::string& t) override { log.push_back("bg101 " + t); }
};

TEST(GameSceneScript, AlphaMaskAndBackgroundFunctions) {
    FakeGame game;
    GameSceneScript fns(game);
    QueScript script;
    fns.Register(script);
    auto call = [&](int no, std::vector<int32_t> args) {
        for (auto& f : script.m_function)
            if (f.id == no) return f.func(args, f.setData);
        return -99;
    };
    // The arguments are character, alpha from 0 to 255, fade time and an optional wait, both in
    // ms. {1, 51, 1000, 250} reaches the main character as 51 / 255 = 0.2, 1 s and 0.25 s; without
    // the fourth argument the wait is 0.
    EXPECT_EQ(call(19, {2, 0, 500}), -2);
    EXPECT_EQ(call(19, {1, 255, 0}), -2);
    EXPECT_EQ(call(19, {1, 51, 1000, 250}), -2);
    EXPECT_EQ(game.second.alphas, std::vector<std::string>{"0.000000 0.500000 0.000000"});
    EXPECT_EQ(game.main.alphas, (std::vector<std::string>{"1.000000 0.000000 0.000000", "0.200000 1.000000 0.250000"}));
    EXPECT_EQ(call(21, {}), -2);
    EXPECT_EQ(call(22, {}), -1);
    game.animTime = 1.0f;
    EXPECT_EQ(call(22, {}), -2);
    EXPECT_EQ(call(23, {}), -2);
    EXPECT_EQ(call(24, {}), -2);
    EXPECT_EQ(game.log, (std::vector<std::string>{"mask on", "script MatStart", "mask off", "bg101 Start"}));
}
}  // namespace
