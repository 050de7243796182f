// The gallery templates and their controller load without errors and work under taps and drags.
#include <gtest/gtest.h>

#include "PointerDriver.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// Loads gallery templates by address into a running engine and operates them as a user would. Load
// alternates asset work and frames until the object exists and has settled; the tests then find
// parts by path, tap or drag them through PointerDriver, and check animator states, scroll
// position and row marks. The paths and state names must match those in the templates.
class GalleryAssets : public ::testing::Test {
protected:
    GalleryAssets() : pointer(e) {
        RegisterEngineComponents();
        e.GetWorld().CreateScene("Gallery");
    }
    // Gives up after 20 rounds, so a stuck load fails the test instead of hanging it. Failure is
    // reported with EXPECT because ASSERT cannot be used in a function that returns a value;
    // callers check the result for null themselves.
    Object* Load(const std::string& address) {
        auto op = e.GetAssets().Instantiate(address);
        for (int i = 0; i < 20 && !op->IsDone(); ++i) {
            e.GetAssets().WaitIdle();
            e.Frame();
        }
        EXPECT_TRUE(op->Succeeded()) << op->Error();
        // Extra rounds give assets that the new object requests itself, such as an animator's
        // controller, time to arrive.
        for (int i = 0; i < 5; ++i) {
            e.GetAssets().WaitIdle();
            e.Frame();
        }
        return op->Result();
    }
    Engine e;
    PointerDriver pointer;
};

TEST_F(GalleryAssets, AnimationStartsOnTheButtonAndLoops) {
    // Cleared before loading, so the log check at the end covers loading as well as playing.
    ClearLog();
    Object* g = Load("gallery_anim");
    ASSERT_NE(g, nullptr);
    auto* anim = g->Find("Stage")->GetComponent<Animator>();
    ASSERT_NE(anim->Controller(), nullptr) << "controller did not load";
    EXPECT_EQ(anim->GetCurrentStateName(0), "Rest");
    Object* key = g->Find("Stage/Key");
    // Taken before the first click, to show later that the key moves and then returns to exactly
    // this position.
    Vec2 restPos = key->LocalPosition();
    pointer.Down(g->Find("PlayButton")->WorldCenter());
    // Press and release go into separate frames, so the engine sees the button held before it is
    // let go.
    e.Frame();
    pointer.Up(g->Find("PlayButton")->WorldCenter());
    e.Frame();
    EXPECT_EQ(anim->GetCurrentStateName(0), "Intro");
    for (int i = 0; i < 90; ++i) e.Frame();  // 1.5 s: into the loop
    EXPECT_EQ(anim->GetCurrentStateName(0), "Dance");
    EXPECT_NE(key->LocalPosition(), restPos);
    EXPECT_NE(key->LocalRotation(), 0.f);
    for (int i = 0; i < 240; ++i) e.Frame();  // more than a cycle later it still loops
    EXPECT_EQ(anim->GetCurrentStateName(0), "Dance");
    // A second click stops it at the end of the cycle, back at rest.
    g->Find("PlayButton")->GetComponent<Button>()->Click();
    for (int i = 0; i < 240; ++i) e.Frame();
    EXPECT_EQ(anim->GetCurrentStateName(0), "Rest");
    EXPECT_EQ(key->LocalPosition(), restPos);
    EXPECT_FALSE(LogContains("Animator on")) << "the gallery's controller has a fault";
}

TEST_F(GalleryAssets, WidgetListScrollsAndTheGreyButtonIsInert) {
    Object* g = Load("gallery_widgets");
    ASSERT_NE(g, nullptr);
    Object* content = g->Find("List/Viewport/Content");
    ASSERT_EQ(content->ChildCount(), 20u);
    auto* scroll = g->Find("List/Viewport")->GetComponent<ScrollRect>();
    ASSERT_EQ(scroll->m_content, content);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
    // Measured from the loaded layout, so the drag starts inside the viewport wherever the
    // template places it.
    Vec2 mid = g->Find("List/Viewport")->WorldCenter();
    pointer.Drag(mid + Vec2{0, -150}, mid + Vec2{0, 150}, 10);
    // 1 is the top of the list. Dragging upwards moves the content up and brings the value down.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 1.f);
    // The drag passed over the rows, and none of them may have taken it for a click.
    for (auto& row : content->Children()) EXPECT_FALSE(row->Find("Check")->ActiveSelf()) << row->Name();

    Object* grey = g->Find("GreyButton");
    Button* b = grey->GetComponent<Button>();
    EXPECT_FALSE(b->Interactable());
    pointer.Down(grey->WorldCenter());
    e.Frame();
    pointer.Up(grey->WorldCenter());
    e.Frame();
    EXPECT_FALSE(content->Find("Row02/Check")->ActiveSelf()) << "the greyed button clicked";
    // The same press and release on a working button must have an effect. This shows that the grey
    // button's silence is not caused by taps failing to arrive.
    pointer.Down(g->Find("FirstRowButton")->WorldCenter());
    e.Frame();
    pointer.Up(g->Find("FirstRowButton")->WorldCenter());
    e.Frame();
    EXPECT_TRUE(content->Find("Row01/Check")->ActiveSelf());
}

}  // namespace
}  // namespace engine::test
