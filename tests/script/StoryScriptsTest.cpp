// The seven story scripts as the game loads them: through the catalog, parsed, voiced, played to the end.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "ScriptTestSupport.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "script/QueScript.h"
#include "script/QueScriptParser.h"

namespace {
using T = QueScriptTypes;
const std::string kAssets = std::string(LOCKBOX_SOURCE_DIR) + "/assets/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file behind a catalog address, as the game finds it; empty when the address is missing.
std::string ReadAddress(const std::string& address) {
    static engine::Assets assets(kAssets, LOCKBOX_GENERATED_DIR);
    static const bool loaded = assets.LoadCatalog();
    std::string path = loaded ? assets.PathOf(address) : std::string();
    return path.empty() ? std::string() : ReadFile(path);
}

// How a script must leave the screen: black where the game fades in (or leaves) after it,
// untouched where play goes straight on over the room.
struct StoryCase {
    int no;
    bool endsBlack;
    bool branches;  // a choice or a language/progress test: the two runs must differ
};
const StoryCase kStories[] = {
    {1, true, true}, {2, false, false}, {3, false, false}, {4, false, false},
    {5, true, true}, {6, true, true},   {7, false, false},
};

TEST(StoryScripts, ParseWithTextsAndKnownLabels) {
    for (const auto& c : kStories) {
        SCOPED_TRACE("adv" + std::to_string(c.no));
        const std::string bytes = ReadAddress("adv" + std::to_string(c.no));
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(bytes.size() % 4, 0u);
        EXPECT_FALSE(ReadAddress("text" + std::to_string(c.no)).empty());
        ParsedScript p = ParseScriptAsset(bytes);
        std::set<int32_t> labels, targets;
        int texts = 0;
        for (const auto& r : p.records) {
            if (auto* t = std::get_if<T::QueScriptText>(&r)) {
                if (t->text > 0) ++texts;
                if (t->q)
                    for (const auto& q : *t->q) targets.insert(q.jump);
            } else if (auto* l = std::get_if<T::QueScriptJump>(&r)) {
                labels.insert(l->id);
            } else if (auto* g = std::get_if<T::QueScriptMove>(&r)) {
                targets.insert(g->id);
            } else if (auto* f = std::get_if<T::QueScriptFunction>(&r)) {
                if ((f->funcNo == 17 || f->funcNo == 18) && !f->argArray.empty()) targets.insert(f->argArray[0]);
            }
        }
        EXPECT_GT(texts, 0);
        for (int32_t t : targets) EXPECT_TRUE(labels.count(t)) << "jump to missing label " << t;
    }
}

// One voice pack serves every script: a clip number may be used once, by the right character.
TEST(StoryScripts, VoiceNumbersAreUniqueAndMatchTheSpeaker) {
    std::map<int32_t, std::string> seen;
    for (const auto& c : kStories) {
        const std::string where = "adv" + std::to_string(c.no);
        ParsedScript p = ParseScriptAsset(ReadAddress(where));
        const auto grid = nlohmann::json::parse(ReadAddress("text" + std::to_string(c.no)));
        const auto& header = grid.at(0);
        size_t en = 0;
        for (size_t k = 0; k < header.size(); ++k)
            if (header[k] == "EN") en = k;
        ASSERT_GT(en, 0u) << where;
        std::map<int32_t, std::string> names;
        for (size_t row = 1; row < grid.size(); ++row) {
            const std::string id = grid[row][0];
            if (id.rfind("ST_NAME", 0) == 0) names[std::stoi(id.substr(7))] = grid[row][en];
        }
        for (const auto& r : p.records) {
            auto* t = std::get_if<T::QueScriptText>(&r);
            if (!t || t->voice <= 0) continue;
            const std::string line = where + " voice " + std::to_string(t->voice);
            EXPECT_TRUE(seen.emplace(t->voice, where).second) << line << " also used in " << seen[t->voice];
            const bool boy = t->voice <= 99;
            EXPECT_TRUE(boy || (t->voice >= 101 && t->voice <= 199)) << line << " has no clip name of its own";
            if (t->name > 0) { EXPECT_EQ(names[t->name] == "Haru", boy) << line << " spoken by " << names[t->name]; }
        }
    }
    EXPECT_FALSE(seen.empty());
}

struct StoryRun {
    bool stopped = false;
    std::vector<std::string> texts;
    std::vector<std::string> fades;
    bool charaVisible[3] = {};
    bool charaEverShown[3] = {};
    std::vector<std::string> speakers;  // the name plate of every text shown
    bool bgActive = false;
};

// Plays one script through the catalog with the game's characters and backgrounds registered,
// picking choice `pick` and letting functions 17 and 18 jump or not.
StoryRun Play(int no, int pick, bool jump) {
    engine::SetLogEcho(false);
    engine::EngineOptions o;
    o.render = false;
    o.assetDir = kAssets;
    engine::Engine e(o);
    engine::Scene* scene = e.GetWorld().CreateScene("Test");
    auto* script = scene->CreateRoot("Script")->AddComponent<QueScript>();
    FakeWindow window;
    window.typeInstantly = true;
    FakeFade fade;
    script->SetWindow(&window, &window, &window);
    script->SetBwoiNode(&fade);
    auto label = [jump](std::span<const int32_t> a, void*) { return jump && !a.empty() ? a[0] : -2; };
    script->SetFunction(label, 17, nullptr);
    script->SetFunction(label, 18, nullptr);
    FakeChara* chara[3] = {};
    for (int i = 2; i >= 1; --i) {
        chara[i] = scene->CreateRoot("Chara" + std::to_string(i))->AddComponent<FakeChara>();
        script->SetCharaData(i, chara[i]->GetObject());
    }
    std::vector<engine::Object*> bgs;
    for (int id = 100; id <= 102; ++id) {
        bgs.push_back(scene->CreateRoot("Bg" + std::to_string(id)));
        script->SetBgNode(id, bgs.back());
    }
    script->SetScript("adv" + std::to_string(no), "text" + std::to_string(no));
    StoryRun run;
    auto frame = [&] {
        e.GetAssets().WaitIdle();
        e.Frame();
        if (!window.text.empty() && (run.texts.empty() || run.texts.back() != window.text)) {
            run.texts.push_back(window.text);
            run.speakers.push_back(window.name);
        }
        for (int i = 1; i <= 2; ++i) run.charaEverShown[i] = run.charaEverShown[i] || chara[i]->visible;
    };
    for (int i = 1; i <= 2; ++i) chara[i]->visible = false;
    for (int i = 0; i < 20 && !script->IsScriptLoad(); ++i) frame();
    if (!script->IsScriptLoad()) return run;
    script->StartScript();
    for (int step = 0; step < 2000 && !script->IsStop(); ++step) {
        if (!window.offers.empty() && script->m_selectWait == 1) script->OnSelectButtonClick(pick);
        script->TouchFunc();
        fade.end = true;
        frame();
    }
    run.stopped = script->IsStop();
    run.fades = fade.calls;
    for (int i = 1; i <= 2; ++i) run.charaVisible[i] = chara[i]->visible;
    for (auto* b : bgs) run.bgActive = run.bgActive || b->ActiveSelf();
    return run;
}

TEST(StoryScripts, PlayToTheEndOnEveryBranch) {
    for (const auto& c : kStories) {
        std::vector<std::string> shown[2];
        for (int pass = 0; pass < 2; ++pass) {
            SCOPED_TRACE("adv" + std::to_string(c.no) + (pass ? ", second choice, no jumps" : ", first choice, jumps"));
            StoryRun r = Play(c.no, pass, pass == 0);
            ASSERT_TRUE(r.stopped);
            EXPECT_GE(r.texts.size(), 5u);
            const bool black = !r.fades.empty() && r.fades.back().rfind("BlackOut", 0) == 0;
            EXPECT_EQ(black, c.endsBlack) << (r.fades.empty() ? "no fades" : r.fades.back());
            EXPECT_FALSE(r.charaVisible[1]);
            EXPECT_FALSE(r.charaVisible[2]);
            EXPECT_FALSE(r.bgActive) << "a background is left showing for the next script";
            shown[pass] = r.texts;
        }
        EXPECT_EQ(shown[0] != shown[1], c.branches) << "adv" << c.no;
        // A full scene, at least on its longer way (the ending's replay is a short one).
        EXPECT_GE(std::max(shown[0].size(), shown[1].size()), 15u) << "adv" << c.no;
    }
}
// What the scenes say must agree with what the player has already seen.
TEST(StoryScripts, TheEndingAgreesWithTheScenesBeforeIt) {
    // In script 3 Haru read "Haru, age 4" aloud in front of the Phantom: the ending cannot have him
    // claim he never told his name.
    StoryRun first = Play(5, 0, /*jump=*/false);
    ASSERT_TRUE(first.stopped);
    for (const std::string& t : first.texts) EXPECT_EQ(t.find("told him my name"), std::string::npos) << t;
    EXPECT_TRUE(first.charaEverShown[2]) << "the first ending shows the Phantom";
    // The replay comes after the clear, possibly after script 7 has unmasked Grandpa: nobody masked
    // appears and nobody is named the Phantom.
    StoryRun replay = Play(5, 0, /*jump=*/true);
    ASSERT_TRUE(replay.stopped);
    EXPECT_FALSE(replay.charaEverShown[2]) << "the masked figure shows in the replay";
    for (size_t i = 0; i < replay.texts.size(); ++i)
        EXPECT_TRUE(replay.speakers[i].empty() || replay.speakers[i] == "Haru")
            << replay.speakers[i] << ": " << replay.texts[i];
}
}  // namespace
