// Assets and scenes by address: asynchronous completion in a later frame, failures, release.
#include "TestSupport.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/World.h"

using engine::LoadStatus;
using engine::Object;

namespace {

// Gives each test the same small asset folder, in which some entries are meant to fail: "gone"
// names a file that is not written, "broken" uses an unknown component type, and BadScene refers
// to an object "Y" that it does not contain.
class Assets : public test::EngineFixture {
protected:
    void SetUp() override {
        // Creates the folder the files below go into, and starts an engine on an empty catalog.
        EngineFixture::SetUp();
        WriteAsset("catalog.json", R"({"hello": "text/hello.txt", "card": "templates/card.json",
                                       "broken": "templates/broken.json", "gone": "text/missing.txt"})");
        WriteAsset("text/hello.txt", "hello world");
        WriteAsset("templates/card.json", R"({"object": {"name": "Card", "components": [{"type": "Probe"}],
                                               "children": [{"name": "Face"}]}})");
        WriteAsset("templates/broken.json", R"({"object": {"name": "Bad", "components": [{"type": "Nope"}]}})");
        WriteAsset("scenes/TitleScene.json",
                   R"({"objects": [{"name": "TitleScene", "components": [{"type": "Probe"}]}]})");
        WriteAsset("scenes/GameMainScene.json", R"({"objects": [{"name": "GameMainScene"}]})");
        WriteAsset("scenes/BadScene.json",
                   R"({"objects": [{"name": "X", "components": [{"type": "Probe", "ref": "Y"}]}]})");
        // The engine started by the base class has read the empty catalog; this one sees the
        // entries above.
        StartEngine();
    }
    // Runs frames until the operation is done; the number of frames it took.
    int Await(const engine::AsyncOp& op) {
        // Gives up after 200 frames and returns -1, which fails the callers' check for at least 1
        // instead of hanging the test.
        for (int i = 1; i <= 200; ++i) {
            m_engine->Frame();
            if (op.IsDone()) return i;
            // Lets the background work finish before the next frame. Without it, the 200 frames
            // could pass faster than a file is read.
            m_engine->GetAssets().WaitIdle();
        }
        return -1;
    }
};

// Pins down that only a frame delivers a completion. Callers rely on this when they set Completed
// after LoadText has returned.
TEST_F(Assets, TextLoadCompletesInALaterFrameNeverInsideTheCall) {
    bool called = false;
    auto op = m_engine->GetAssets().LoadText("hello");
    op->Completed = [&](engine::AsyncOp&) { called = true; };
    // The file work is over at this point, yet the operation must still count as not done because
    // no frame has run.
    m_engine->GetAssets().WaitIdle();
    EXPECT_FALSE(op->IsDone());
    EXPECT_FALSE(called);
    EXPECT_GE(Await(*op), 1);
    EXPECT_TRUE(called);
    EXPECT_EQ(op->Status(), LoadStatus::Succeeded);
    EXPECT_EQ(op->Text(), "hello world");
}

// Catalog entries name files below the asset folder, absolute files, or files that the build makes
// ("@build/...", below the folder of generated files).
TEST(AssetCatalog, EntriesResolveBelowTheAssetOrTheGeneratedFolder) {
    // The generated folder is given with and without a closing slash, and both must lead to the
    // same path.
    struct Case {
        const char* entry;
        const char* generatedDir;
        std::string path;
    } cases[] = {
        {"text/hello.txt", "/gen", "/assets/text/hello.txt"},
        {"/abs/file.json", "/gen", "/abs/file.json"},
        {"@build/scripts/adv1.bin", "/gen", "/gen/scripts/adv1.bin"},
        {"@build/scripts/adv1.bin", "/gen/", "/gen/scripts/adv1.bin"},
        {"@build/scripts/adv1.bin", "", ""},  // no such folder: the address has no file
    };
    for (const Case& c : cases) {
        // Works on the catalog alone, without an engine or any files: the paths are compared, not
        // opened.
        engine::Assets assets("/assets", c.generatedDir);
        assets.SetCatalogEntry("a", c.entry);
        EXPECT_EQ(assets.PathOf("a"), c.path) << c.entry << " with '" << c.generatedDir << "'";
    }
}

TEST_F(Assets, MissingAddressOrFileFailsLaterWithALogLine) {
    // "nowhere" has no catalog entry; "gone" has one, but its file does not exist. Both must fail
    // in a later frame, like a load that succeeds, and not inside the call.
    for (const char* addr : {"nowhere", "gone"}) {
        auto op = m_engine->GetAssets().LoadText(addr);
        EXPECT_FALSE(op->IsDone()) << addr;
        EXPECT_GE(Await(*op), 1) << addr;
        EXPECT_EQ(op->Status(), LoadStatus::Failed) << addr;
        EXPECT_TRUE(engine::LogContains(addr)) << addr;
    }
}

// Mixes quick failures with real loads: requests 0, 2 and 4 ask for an unknown address, 1 and 3
// for a file. A failure that needs no reading must still not overtake an earlier load.
TEST_F(Assets, CompletionsAreDeliveredInRequestOrder) {
    std::vector<int> order;
    std::vector<std::shared_ptr<engine::TextLoad>> ops;
    for (int i = 0; i < 5; ++i) {
        ops.push_back(m_engine->GetAssets().LoadText(i % 2 ? "hello" : "nowhere"));
        // The index is captured by value, since the loop variable has changed by the time the
        // callback runs.
        ops.back()->Completed = [&order, i](engine::AsyncOp&) { order.push_back(i); };
    }
    // Waiting for the last one is enough, because delivery in order means the others are done by
    // then.
    Await(*ops.back());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// Work belongs to the component that started it: once that is destroyed (from the moment of
// Destroy, before the object is freed) no completion and no guarded callback reaches it.
TEST_F(Assets, WorkOfADestroyedComponentIsDropped) {
    Object* o = m_engine->GetWorld().RootScene()->CreateRoot("Owner");
    auto* owner = o->AddComponent<test::Probe>();
    int completions = 0, guarded = 0;
    auto op = m_engine->GetAssets().LoadText("hello");
    // Ties the completion to the component; the load itself does not depend on it.
    op->SetOwner(*owner);
    op->Completed = [&](engine::AsyncOp&) { ++completions; };
    auto later = owner->Guard([&](int n) { guarded += n; });
    // Shows that the guarded callback does run while its owner lives, so the unchanged count
    // further down means something.
    later(1);
    EXPECT_EQ(guarded, 1);
    o->Destroy();
    // The component may still be read here: no frame has run since Destroy, so the object is not
    // freed yet.
    EXPECT_FALSE(owner->Alive());
    later(1);
    EXPECT_GE(Await(*op), 1);
    // The load still ends normally; only the report to the destroyed owner is dropped, so
    // completions stays 0.
    EXPECT_EQ(op->Status(), LoadStatus::Succeeded);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(guarded, 1);
}

TEST_F(Assets, InstantiateUnderAParentThenRelease) {
    Object* parent = m_engine->GetWorld().RootScene()->CreateRoot("Slot");
    auto op = m_engine->GetAssets().Instantiate("card", parent);
    // Nothing is attached within the call, even with the parent at hand.
    EXPECT_EQ(parent->ChildCount(), 0u);
    Await(*op);
    ASSERT_TRUE(op->Succeeded());
    // An ASSERT because Child(0) is read next.
    ASSERT_EQ(parent->ChildCount(), 1u);
    EXPECT_EQ(op->Result(), parent->Child(0));
    // The path is relative to the parent: the instance is named by the template, and its child was
    // built along with it.
    EXPECT_TRUE(parent->Find("Card/Face"));
    EXPECT_TRUE(op->Result()->ActiveInHierarchy());
    // A second instance comes from the parsed template, still in a later frame.
    auto op2 = m_engine->GetAssets().Instantiate("card", parent);
    EXPECT_FALSE(op2->IsDone());
    Await(*op2);
    EXPECT_EQ(parent->ChildCount(), 2u);
    // Releasing the operation also removes the object it made, which the next frame completes. The
    // count falls from 2 to 1 because the instance of op2 is untouched.
    m_engine->GetAssets().Release(op);
    RunFrames(1);
    EXPECT_EQ(parent->ChildCount(), 1u);
}

// The file exists and is valid JSON, so the failure comes from building the object. The reason
// must reach the caller through Error(), naming the type.
TEST_F(Assets, BrokenTemplateFailsWithItsMessage) {
    auto op = m_engine->GetAssets().Instantiate("broken", nullptr);
    Await(*op);
    EXPECT_EQ(op->Status(), LoadStatus::Failed);
    EXPECT_NE(op->Error().find("unknown component type 'Nope'"), std::string::npos) << op->Error();
}

TEST_F(Assets, ScenesLoadBesideTheRootAndUnloadByName) {
    auto& world = m_engine->GetWorld();
    auto load = m_engine->Scenes().LoadSceneAsync("GameMainScene");
    Await(*load);
    ASSERT_TRUE(load->Succeeded());
    ASSERT_TRUE(world.FindScene("GameMainScene"));
    // Unload one and load another in the same frame, as a scene switch does.
    auto unload = m_engine->Scenes().UnloadSceneAsync("GameMainScene");
    auto load2 = m_engine->Scenes().LoadSceneAsync("TitleScene");
    EXPECT_EQ(world.FindScene("GameMainScene"), nullptr);  // gone for lookups at once
    // Only the load is awaited; the unload requested before it must have finished by then as well.
    Await(*load2);
    EXPECT_TRUE(unload->Succeeded());
    EXPECT_TRUE(world.FindScene("TitleScene"));
    // The objects of the old scene must be gone too, not just the scene's name.
    EXPECT_EQ(world.Find("GameMainScene"), nullptr);
    EXPECT_TRUE(world.Find("TitleScene"));
    EXPECT_TRUE(world.RootScene());
    EXPECT_EQ(world.RootScene()->Name(), "Root");
    // Root and TitleScene: the root scene survives the switch.
    EXPECT_EQ(world.Scenes().size(), 2u);
}

TEST_F(Assets, BadOrUnknownScenesLoadNothing) {
    // "../catalog" would lead from the scenes folder to catalog.json, which does exist, so a name
    // that leaves the folder must be refused. BadScene parses but has a reference that cannot be
    // resolved.
    for (const char* name : {"BadScene", "NoSuchScene", "../catalog"}) {
        auto op = m_engine->Scenes().LoadSceneAsync(name);
        Await(*op);
        EXPECT_EQ(op->Status(), LoadStatus::Failed) << name;
        // Only Root is left, so a scene that fails halfway leaves no partly built scene behind.
        EXPECT_EQ(m_engine->GetWorld().Scenes().size(), 1u) << name;
    }
    // The message leads from the file to the object and the field, so an author can find the bad
    // reference.
    EXPECT_TRUE(engine::LogContains("BadScene.json: X: field 'ref': no object 'Y'"));
}

}  // namespace
