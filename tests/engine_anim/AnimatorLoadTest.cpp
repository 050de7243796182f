// Controllers loaded by address through the asset worker: the animator waits in no state,
// keeps what the game set meanwhile, and stays inert with one log line for a broken file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

// Closed is listed first and leaves for Open as soon as Start is true, with no exit time to wait
// for. Ending up in Open therefore shows that the parameter arrived.
const char* kGood = R"({
  "parameters": [{"name": "Start", "type": "bool"}],
  "clips": {"Open": {"length": 0.5, "tracks": [{"property": "alpha", "keys": [[0, 0], [0.5, 1]]}]}},
  "layers": [{"states": [
    {"name": "Closed", "transitions": [{"to": "Open", "conditions": [{"param": "Start", "is": true}]}]},
    {"name": "Open", "clip": "Open"}]}]
})";

// Each test writes controller files into its own directory, enters them in the asset catalog and
// lets real frames load them.
class AnimatorLoad : public ::testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's files.
    AnimatorLoad() : dir(fs::temp_directory_path() / ("lockbox_anim_" + std::to_string(::getpid()))), e(Options()) {
        scene = e.GetWorld().CreateScene("Test");
    }
    ~AnimatorLoad() override { fs::remove_all(dir); }
    EngineOptions Options() {
        // The directory is created here because this runs while the engine member is being
        // constructed, before the constructor's body.
        fs::create_directories(dir);
        EngineOptions o;
        o.render = false;
        o.assetDir = dir.string();
        return o;
    }
    void Write(const std::string& address, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the catalog points to it.
        std::ofstream(dir / (address + ".json")) << text;
        e.GetAssets().SetCatalogEntry(address, address + ".json");
    }
    Animator* Make(const std::string& name, const std::string& address) {
        Animator* a = scene->CreateRoot(name)->AddComponent<Animator>();
        // The address can be set after the component is added, because loading is not requested
        // until Start, in the first frame.
        a->m_controller = address;
        return a;
    }
    // Frames until the worker has handed everything back.
    void Settle() {
        // A frame sends out requests and takes in results, and WaitIdle lets the worker finish
        // what was asked. Repeating the pair covers work that a finished load sets off.
        for (int i = 0; i < 3; ++i) {
            e.Frame();
            e.GetAssets().WaitIdle();
        }
        // Takes in what the last wait finished.
        e.Frame();
    }
    // Must stay declared before the engine: members are built in this order, and Options reads dir
    // to set up the engine.
    fs::path dir;
    Engine e;
    Scene* scene = nullptr;
};

TEST_F(AnimatorLoad, StaysInNoStateUntilLoadedThenAppliesWhatWasSetMeanwhile) {
    Write("window_anim", kGood);
    Animator* a = Make("Window", "window_anim");
    // Set before there is a controller that could declare the parameter, so the animator has to
    // keep the value until then.
    a->SetBool("Start", true);
    e.Frame();  // Start asks the worker; nothing can have arrived yet
    // Without a controller there are no layers, and questions about layer 0 give an empty name,
    // false or 0 instead of failing.
    EXPECT_EQ(a->LayerCount(), 0);
    EXPECT_EQ(a->GetCurrentStateName(0), "");
    EXPECT_FALSE(a->IsInState(0, "Closed"));
    EXPECT_EQ(a->GetNormalizedTime(0), 0.f);
    EXPECT_TRUE(a->Loading());
    Settle();
    // Stops the test if nothing was loaded; the state name below would then only repeat that
    // failure.
    ASSERT_NE(a->Controller(), nullptr);
    EXPECT_TRUE(a->GetBool("Start"));
    EXPECT_EQ(a->GetCurrentStateName(0), "Open");
}

TEST_F(AnimatorLoad, AnimatorGoneBeforeItsControllerArrivesIsNoFault) {
    Write("window_anim", kGood);
    Animator* a = Make("Gone", "window_anim");
    e.Frame();
    // The request went out in the frame before, so the result comes back for an animator that is
    // already destroyed.
    a->GetObject()->Destroy();
    Settle();
    EXPECT_EQ(scene->Find("Gone"), nullptr);
}

TEST_F(AnimatorLoad, BrokenControllerLeavesTheAnimatorInertWithOneLine) {
    // The name serves as address, file name and part of the object's name, so it must be unique
    // among the cases.
    struct Case {
        const char* name;
        const char* text;  // nullptr: no file at all
        const char* expect;
    };
    const Case cases[] = {
        {"malformed", R"({"layers": [)", "malformed JSON"},
        {"nolayers", R"({"parameters": []})", "layers: wants a list of at least one layer"},
        {"badstate", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "Nowhere", "exitTime": 1}]}]}]})",
         "layers[0].states[0].transitions[0]: \"to\" names no state of this layer: \"Nowhere\""},
        {"badparam",
         R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "Go", "is": true}]}]}]}]})",
         "\"param\" names no parameter: \"Go\""},
        {"typo", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "exittime": 1}]}]}]})",
         "unknown key 'exittime'"},
        {"nocondition", R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
         "needs conditions or an \"exitTime\""},
        {"badclip", R"({"layers": [{"states": [{"name": "A", "clip": "Missing"}]}]})", "no clip named 'Missing'"},
        {"badproperty",
         R"({"clips": {"C": {"tracks": [{"property": "wobble", "keys": [[0, 1]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "clips.C.tracks[0]: \"property\" wants"},
        {"badkey",
         R"({"clips": {"C": {"tracks": [{"property": "position", "keys": [[0, "left"]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "clips.C.tracks[0].keys[0]: a position key wants [x, y]"},
        {"keyorder",
         R"({"clips": {"C": {"tracks": [{"property": "alpha", "keys": [[1, 0], [0.5, 1]]}]}}, "layers": [{"states": [{"name": "A"}]}]})",
         "keys must be in time order"},
        {"triggercompare",
         R"({"parameters": [{"name": "T", "type": "trigger"}], "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "T", "is": true}]}]}]}]})",
         "takes no comparison"},
        {"paramtype", R"({"parameters": [{"name": "P", "type": 3}], "layers": [{"states": [{"name": "A"}]}]})",
         "\"type\" wants"},
        {"floatequals",
         R"({"parameters": [{"name": "F", "type": "float"}], "layers": [{"states": [{"name": "A", "transitions": [{"to": "A", "conditions": [{"param": "F", "equals": 1}]}]}]}]})",
         "compares with \"greater\" or \"less\" only"},
        {"nofile", nullptr, "no controller at address 'nofile'"},
    };
    std::vector<Animator*> anims;
    for (const Case& c : cases) {
        // Without a text neither the file nor its catalog entry is made, so the address itself is
        // unknown.
        if (c.text) Write(c.name, c.text);
        anims.push_back(Make(std::string("Obj_") + c.name, c.name));
    }
    // Must come before the first frame, when loading begins, so that the count covers all lines of
    // the loads and nothing older.
    ClearLog();
    Settle();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Animator* a = anims[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(a->Controller(), nullptr);
        EXPECT_FALSE(a->Loading());
        int lines = 0;
        std::string line;
        for (const std::string& l : LogLines())
            if (l.find(std::string("Animator on Obj_") + c.name + ":") != std::string::npos) ++lines, line = l;
        EXPECT_EQ(lines, 1);
        EXPECT_NE(line.find(c.expect), std::string::npos) << line;
        // The message must name the file too, where there is one.
        if (c.text) { EXPECT_NE(line.find(std::string(c.name) + ".json"), std::string::npos) << line; }
        // Inert, whatever the game asks of it.
        a->SetBool("Start", true);
        a->SetTrigger("Go");
        a->Play("A");
        // Play("A") must not enter a state even where the broken file has one called A, since no
        // part of that controller was taken over.
        EXPECT_EQ(a->GetCurrentStateName(0), "");
    }
    // Runs further frames with the bool, trigger and Play request set on the inert animators,
    // which must get through their updates without a controller.
    Settle();
}

}  // namespace
}  // namespace engine::test
