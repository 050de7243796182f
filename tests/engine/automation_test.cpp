// The automation language: words, conditions, exit codes and the extension point.
#include "TestSupport.h"

#include "app/Automation.h"
#include "engine/AutomationHooks.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

using engine::Object;

namespace {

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
    EXPECT_FALSE(app::SplitWords("expect text A \"open", err));
}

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
        btn->m_onClick.push_back({b, probe, "Ping", 0});
        root->CreateRoot("Hidden")->SetActive(false);
    }
    int Run(const std::string& script, std::string* message = nullptr) {
        auto a = std::make_shared<app::Automation>(*m_engine);
        std::string err;
        EXPECT_TRUE(a->LoadText(script, "t.run", err)) << err;
        // The hook outlives this run: it holds the automation only weakly.
        std::weak_ptr<app::Automation> weak = a;
        m_engine->AddInputHook([weak](engine::Engine&) {
            if (auto p = weak.lock()) p->Step();
        });
        for (int i = 0; i < 2000 && !a->Finished(); ++i) m_engine->Frame();
        if (message) *message = a->Message();
        return a->Finished() ? a->ExitCode() : -1;
    }
};

TEST_F(Automation, TapsCallsAndExpectations) {
    std::string msg;
    EXPECT_EQ(Run("tap Button\nframes 1\nexpect field Button Probe.pings 1\n"
                  "call Button Ping\nexpect field Button Probe.pings 2\n"
                  "call Button PingWith 5\nexpect field Button Probe.pings 7\n"
                  "tapxy 270 480\nuntil field Button Probe.pings 8 2\n"
                  "expect active Button\nexpect inactive Hidden\nexpect inactive Nowhere\n",
                  &msg),
              0)
        << msg;
}

TEST_F(Automation, ExitCodesNameTheLine) {
    struct Case {
        const char* script;
        int code;
        const char* message;
    } cases[] = {
        {"frames 1\nexpect active Hidden\n", 1, "t.run:2: expected active Hidden"},
        {"until active Hidden 0.5\n", 1, "t.run:1: timed out"},
        {"jump Button\n", 2, "t.run:1: unknown command 'jump'"},
        {"tap Nowhere\n", 2, "t.run:1: no object 'Nowhere'"},
        {"call Button Fly\n", 2, "'Button' has no operation 'Fly'"},
        {"expect colour Button red\n", 2, "unknown condition 'colour'"},
        {"expect field Button Probe.nope 1\n", 2, "'Probe' has no field 'nope'"},
        {"frames x\n", 2, "t.run:1:"},
    };
    for (auto& c : cases) {
        std::string msg;
        EXPECT_EQ(Run(c.script, &msg), c.code) << c.script;
        EXPECT_NE(msg.find(c.message), std::string::npos) << c.script << " -> " << msg;
    }
}

TEST_F(Automation, WaitCountsFrameTime) {
    float start = m_engine->Time();
    EXPECT_EQ(Run("wait 0.5\n"), 0);
    // 30 frames of 1/60 s, plus the frame that ran the command.
    EXPECT_NEAR(m_engine->Time() - start, 0.5f + 1.0f / 60, 1.5f / 60);
}

TEST_F(Automation, LogUrlFileAndExtensionConditions) {
    engine::Log("Data Result Error: 3");
    engine::platform::OpenURL("https://example.invalid/store");
    engine::platform::SetDataDir((m_dir / "data").string());
    WriteAsset("data/save.bin", std::string(37, '\0'));
    engine::automation::RegisterCondition("even", [](const std::vector<std::string>& a, std::string& err)
                                                      -> std::optional<bool> {
        if (a.size() != 1) {
            err = "even wants N";
            return std::nullopt;
        }
        return std::stoi(a[0]) % 2 == 0;
    });
    std::string msg;
    EXPECT_EQ(Run("expect log \"Data Result Error:\"\nexpect url store\nexpect file save.bin 37\n"
                  "expect even 4\n",
                  &msg),
              0)
        << msg;
    EXPECT_EQ(Run("expect file save.bin 33\n"), 1);
    EXPECT_EQ(Run("expect file ../save.bin 37\n"), 2);
    EXPECT_EQ(Run("expect even 3\n"), 1);
}

}  // namespace
