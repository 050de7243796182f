// The compiled sample script played through the game's catalog, by taps and a pick.
#include <gtest/gtest.h>

#include "ScriptTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "script/QueScript.h"

namespace {
TEST(SampleScript, PlaysThroughWithTapsAndAPick) {
    engine::SetLogEcho(false);
    engine::EngineOptions o;
    o.render = false;
    o.assetDir = std::string(LOCKBOX_SOURCE_DIR) + "/assets";
    engine::Engine e(o);
    engine::Scene* scene = e.GetWorld().CreateScene("Test");
    engine::Object* root = scene->CreateRoot("Script");
    auto* script = root->AddComponent<QueScript>();
    FakeWindow window;
    // Texts count as typed as soon as they are set, so no tap is spent on finishing one.
    window.typeInstantly = true;
    FakeFade fade;
    script->SetWindow(&window, &window, &window);
    script->SetBwoiNode(&fade);
    std::vector<int32_t> voices;
    script->SetVoiceFunc([&](int32_t no) { voices.push_back(no); });
    // English: function 17 takes its label.
    script->SetFunction([](std::span<const int32_t> a, void*) { return a.empty() ? -2 : a[0]; }, 17, nullptr);
    FakeChara* chara[3] = {};
    for (int i = 1; i <= 2; ++i) {
        chara[i] = scene->CreateRoot("Chara" + std::to_string(i))->AddComponent<FakeChara>();
        script->SetCharaData(i, chara[i]->GetObject());
    }
    script->SetScript("advsample", "textsample");
    std::vector<std::string> shown;
    // Waits for pending loads before each frame, so the result does not depend on how fast assets
    // arrive. A text is recorded only when it differs from the last one, so a line that stays up
    // for many frames counts once.
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            e.GetAssets().WaitIdle();
            e.Frame();
            if (shown.empty() || shown.back() != window.text) shown.push_back(window.text);
        }
    };
    for (int i = 0; i < 20 && !script->IsScriptLoad(); ++i) frames(1);
    ASSERT_TRUE(script->IsScriptLoad());
    script->StartScript();
    // The cap of 400 steps turns a script that never stops into a failed check instead of a hang.
    for (int step = 0; step < 400 && !script->IsStop(); ++step) {
        // Pick 1 is the second caption, "The window"; the last text, "Too high to jump.", follows
        // from it.
        if (!window.offers.empty() && script->m_selectWait == 1) script->OnSelectButtonClick(1);
        script->TouchFunc();
        // FakeFade clears end on every fade call and does not set it again by itself, so the test
        // ends each fade before the next frame.
        fade.end = true;
        frames(1);
    }
    EXPECT_TRUE(script->IsStop());
    ASSERT_EQ(window.offers.size(), 1u);
    EXPECT_EQ(window.offers[0], (std::vector<std::string>{"The door", "The window"}));
    std::vector<std::string> texts;
    for (auto& s : shown)
        if (!s.empty()) texts.push_back(s);
    EXPECT_EQ(texts, (std::vector<std::string>{"Where am I?", "In the <color=#ff0000>locked</color> house.",
                                               "Which way out?", "Too high to jump."}));
    // Zeros appear too, because the lambda records every call.
    EXPECT_EQ(voices, (std::vector<int32_t>{7, 105, 0, 0, 0}));
    EXPECT_EQ(fade.calls, (std::vector<std::string>{"BlackOut 0.500000", "In 0.500000"}));
    EXPECT_FALSE(chara[2]->visible);
    EXPECT_EQ(chara[1]->face, 6);
    EXPECT_TRUE(engine::LogContains("background 3"));  // the sample names a template the game lacks
}
}  // namespace
