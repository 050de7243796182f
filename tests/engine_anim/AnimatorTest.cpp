// Animator state machines stepped by hand: exit times, triggers, bools, ints, any-state
// transitions, normalised time, and clips written to objects below the animator.
#include <gtest/gtest.h>

#include "AnimatorFixture.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

using AnimatorStates = AnimatorFixture;

// Loads JSON controllers into the fixture's animator, advances them by whole steps with Frames,
// and compares the current state, the normalised time and the properties written to objects at or
// below root. The step is fixed: 31 frames of a half-second clip read 31/32, so one step is 1/64 s
// and frame counts can be exact. A parameter change can switch state inside the setter call, while
// an exit time is acted on in the step after the one that reaches it. The dialog test adds a
// component that polls the animator, so update order counts there as well.
TEST_F(AnimatorStates, ExitTimeTransitionLeavesOneStepAfterTheClipEnds) {
    Use(R"({
      "clips": {"Half": {"length": 0.5}},
      "layers": [{"states": [
        {"name": "A", "clip": "Half", "transitions": [{"to": "B", "exitTime": 1}]},
        {"name": "B"}]}]
    })");
    EXPECT_EQ(State(), "A");
    // The clip is 0.5 s, or 32 steps, so 31 steps stop one short of the end.
    Frames(31);
    EXPECT_EQ(State(), "A");
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 31.f / 32);
    // The end is visible for a frame (code polling "normalised time >= 1" sees it), then B.
    Frames(1);
    EXPECT_EQ(State(), "A");
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 1.f);
    // Step 33 finds the time already at 1 and takes the transition. Leaving in step 32 instead
    // would hide the finished state from code that polls once a frame.
    Frames(1);
    EXPECT_EQ(State(), "B");
}

TEST_F(AnimatorStates, ExitTimeBelowOneInALoopWaitsForTheNextCycle) {
    Use(R"({
      "parameters": [{"name": "Go", "type": "bool"}],
      "clips": {"Cycle": {"length": 1, "loop": true}},
      "layers": [{"states": [
        {"name": "Loop", "clip": "Cycle",
         "transitions": [{"to": "Out", "exitTime": 0.5, "conditions": [{"param": "Go", "is": true}]}]},
        {"name": "Out"}]}]
    })");
    Frames(45);  // 0.703 of the first cycle: past the exit point
    // The exit point at 0.5 passed while Go was still false. A late condition must not release the
    // state at once; it has to wait until the time reaches 1.5.
    anim->SetBool("Go", true);
    Frames(40);  // 1.328
    EXPECT_EQ(State(), "Loop");
    // 45 + 40 + 11 = 96 steps, which is 1.5 cycles of a one-second clip. Go has been true for 51
    // of them, so the exit time alone is holding the state.
    Frames(11);  // 1.5, reached in the last step
    EXPECT_EQ(State(), "Loop");
    Frames(1);
    EXPECT_EQ(State(), "Out");
}

TEST_F(AnimatorStates, TriggerIsConsumedByTheTransitionThatUsesItAndOnlyThen) {
    Use(R"({
      "parameters": [{"name": "Go", "type": "trigger"}],
      "clips": {"Short": {"length": 0.25}},
      "layers": [{"states": [
        {"name": "A", "transitions": [{"to": "B", "conditions": [{"param": "Go"}]}]},
        {"name": "B", "clip": "Short", "transitions": [{"to": "A", "exitTime": 1}]}]}]
    })");
    Frames(3);
    anim->SetTrigger("Go");
    EXPECT_EQ(State(), "B") << "a parameter change is acted on in the call";
    // Reading a trigger with GetBool shows whether it is still pending; here the transition to B
    // has used it up.
    EXPECT_FALSE(anim->GetBool("Go"));
    Frames(1);
    // B needs 16 steps to play 0.25 s and one more to leave. With the single frame before it this
    // makes 18, so A is reached with a step to spare.
    Frames(17);
    EXPECT_EQ(State(), "A");
    Frames(20);
    EXPECT_EQ(State(), "A") << "a consumed trigger fired again";

    // Set where no transition uses it, it waits for one that does.
    anim->SetTrigger("Go");
    Frames(1);
    EXPECT_EQ(State(), "B");
    // B's one transition has an exit time and no condition, so it neither uses nor clears the
    // trigger, which stays set through the rest of B.
    anim->SetTrigger("Go");
    EXPECT_TRUE(anim->GetBool("Go"));
    // One step was already played after B was entered, so these 16 bring it to 17 and B is left
    // for A. The pending trigger is not used in that same step: a step takes one transition here,
    // and A is visible for a frame.
    Frames(16);
    EXPECT_EQ(State(), "A");
    EXPECT_TRUE(anim->GetBool("Go"));
    Frames(1);
    EXPECT_EQ(State(), "B");
    EXPECT_FALSE(anim->GetBool("Go"));

    // Taken back with ResetTrigger before anything used it.
    anim->SetTrigger("Go");
    anim->ResetTrigger("Go");
    // Long enough for B to end and for A to react to a leftover trigger, so finding A here shows
    // that the reset removed it.
    Frames(30);
    EXPECT_EQ(State(), "A");
}

// Neither clip states a length, so it comes from the last key: 0.25 s for Move and 0.5 s for Spin.
// A path of "" and a missing path both address the animator's own object.
TEST_F(AnimatorStates, NormalisedTimeKeepsGrowingPastTheEndWhileThePoseHolds) {
    Use(R"({
      "clips": {"Move": {"tracks": [{"path": "", "property": "position", "keys": [[0, [0, 0]], [0.25, [40, 8]]]}]},
                "Spin": {"loop": true, "tracks": [{"property": "rotation", "keys": [[0, 0], [0.5, 180]]}]}},
      "layers": [{"states": [{"name": "Once", "clip": "Move"}, {"name": "Around", "clip": "Spin"}]}]
    })");
    Frames(16);
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 1.f);
    EXPECT_FALSE(anim->GetCurrentStateInfo(0).loop);
    EXPECT_FLOAT_EQ(anim->GetCurrentStateInfo(0).length, 0.25f);
    // Time runs on to 0.5 s, twice the clip's length, so the normalised time is 2. A clip that
    // does not loop holds its last key, which leaves the position at (40, 8).
    Frames(16);
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 2.f);
    EXPECT_EQ(root->LocalPosition(), (Vec2{40, 8}));

    anim->Play("Around");
    Frames(40);  // 0.625 s: a quarter into the second cycle
    EXPECT_TRUE(anim->GetCurrentStateInfo(0).loop);
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 1.25f);
    // Only the fraction of the cycle selects the pose: 1.25 gives 0.25, and a quarter of the way
    // from 0 to 180 degrees is 45.
    EXPECT_FLOAT_EQ(root->LocalRotation(), 45.f);
}

TEST_F(AnimatorStates, KeyframesOnChildPathsInterpolateOrStep) {
    Object* leaf = root->AddChild("Panel")->AddChild("Leaf");
    Image* img = leaf->AddComponent<Image>();
    img->SetSprite("art/one.svg");
    Object* badge = root->AddChild("Badge");
    Image* badgeImg = badge->AddComponent<Image>();
    // One clip drives several objects and value types. Numbers, vectors and colours blend between
    // keys, while sprite and active hold a key's value until the next key is reached. A single
    // number for scale applies to both axes, so the scale runs from (1, 1) to (2, 3).
    Use(R"({
      "clips": {"All": {"length": 1, "tracks": [
        {"path": "Panel/Leaf", "property": "position", "keys": [[0, [0, 0]], [1, [100, -50]]]},
        {"path": "Panel/Leaf", "property": "scale", "keys": [[0, 1], [1, [2, 3]]]},
        {"path": "Panel/Leaf", "property": "rotation", "keys": [[0.5, 0], [1, 90]]},
        {"path": "Panel/Leaf", "property": "alpha", "keys": [[0, 0], [1, 1]]},
        {"path": "Panel/Leaf", "property": "sprite", "keys": [[0, "art/one.svg"], [0.5, "art/two.svg"]]},
        {"path": "Panel", "property": "size", "keys": [[0, [10, 10]], [1, [30, 50]]]},
        {"path": "Badge", "property": "active", "keys": [[0, false], [0.75, true]]},
        {"path": "Badge", "property": "color", "keys": [[0, "#000000FF"], [1, [1, 0.5, 0, 0.5]]]}
      ]}},
      "layers": [{"states": [{"name": "Play", "clip": "All"}]}]
    })");
    struct Case {
        int frames;  // total since the start
        Vec2 pos, scale;
        float rot, alpha;
        const char* sprite;
        bool badgeActive;
        Color badge;
    };
    // Time is frames / 64, so the rows sample 0.25, 0.5, 0.75 and 1.25 s. Rotation has its first
    // key at 0.5 s and holds that value before it; at 0.75 s it is halfway to 90, so 45. A step
    // key counts from its exact time: the sprite changes in row two and Badge becomes active in
    // row three. The last row is past the end and holds the final keys.
    const Case cases[] = {
        {16, {25, -12.5f}, {1.25f, 1.5f}, 0, 0.25f, "art/one.svg", false, {0.25f, 0.125f, 0, 0.875f}},
        {32, {50, -25}, {1.5f, 2}, 0, 0.5f, "art/two.svg", false, {0.5f, 0.25f, 0, 0.75f}},
        {48, {75, -37.5f}, {1.75f, 2.5f}, 45, 0.75f, "art/two.svg", true, {0.75f, 0.375f, 0, 0.625f}},
        {80, {100, -50}, {2, 3}, 90, 1, "art/two.svg", true, {1, 0.5f, 0, 0.5f}},
    };
    int done = 0;
    for (const Case& c : cases) {
        // The table counts frames from the start, so only the difference is played: 16, 16, 16 and
        // then 32.
        Frames(c.frames - done);
        done = c.frames;
        SCOPED_TRACE("after frame " + std::to_string(c.frames));
        EXPECT_FLOAT_EQ(leaf->LocalPosition().x, c.pos.x);
        EXPECT_FLOAT_EQ(leaf->LocalPosition().y, c.pos.y);
        EXPECT_FLOAT_EQ(leaf->LocalScale().x, c.scale.x);
        EXPECT_FLOAT_EQ(leaf->LocalScale().y, c.scale.y);
        EXPECT_FLOAT_EQ(leaf->LocalRotation(), c.rot);
        EXPECT_FLOAT_EQ(img->m_color.a, c.alpha);
        EXPECT_EQ(img->SpriteAddress(), c.sprite);
        EXPECT_EQ(badge->ActiveSelf(), c.badgeActive);
        // Badge is inactive in the first two rows, yet its colour is expected to follow the track:
        // inactive objects are still written to.
        EXPECT_FLOAT_EQ(badgeImg->m_color.r, c.badge.r);
        EXPECT_FLOAT_EQ(badgeImg->m_color.g, c.badge.g);
        EXPECT_FLOAT_EQ(badgeImg->m_color.a, c.badge.a);
        float t = std::min(1.f, c.frames * kDt);
        EXPECT_FLOAT_EQ(root->Find("Panel")->Size().x, 10 + 20 * t);
    }
}

TEST_F(AnimatorStates, AnyStateTriggersAndIntConditions) {
    // A character's "Start"+number triggers on one layer, a choice group's int "Button" on another.
    Use(R"({
      "parameters": [{"name": "Start1", "type": "trigger"}, {"name": "Start2", "type": "trigger"},
                     {"name": "Button", "type": "int"}],
      "clips": {"Nod": {"length": 0.25}, "Show": {"length": 0.125}, "Hide": {"length": 0.125}},
      "layers": [
        {"name": "Body", "states": [{"name": "Idle"}, {"name": "Anim1", "clip": "Nod"}, {"name": "Anim2", "clip": "Nod"}],
         "anyState": [{"to": "Anim1", "conditions": [{"param": "Start1"}], "toSelf": true},
                      {"to": "Anim2", "conditions": [{"param": "Start2"}]}]},
        {"name": "Choices", "defaultState": "Hidden", "states": [
          {"name": "Shown", "clip": "Show", "transitions": [{"to": "Closing", "conditions": [{"param": "Button", "equals": 0}]}]},
          {"name": "Hidden", "transitions": [{"to": "Shown", "conditions": [{"param": "Button", "greater": 0}, {"param": "Button", "less": 4}]}]},
          {"name": "Closing", "clip": "Hide", "transitions": [{"to": "Hidden", "exitTime": 1}]}]}]
    })");
    ASSERT_EQ(anim->LayerCount(), 2);
    EXPECT_EQ(State(1), "Hidden");
    anim->SetTrigger("Start2");
    // Both conditions of the transition must hold. 5 is greater than 0 but not less than 4, so the
    // layer stays in Hidden.
    anim->SetInteger("Button", 5);  // out of range: stays hidden
    Frames(1);
    EXPECT_EQ(State(0), "Anim2");
    EXPECT_EQ(State(1), "Hidden");
    anim->SetInteger("Button", 2);
    Frames(8);
    EXPECT_EQ(State(1), "Shown");
    // Re-firing restarts a state only where the transition allows it.
    anim->SetTrigger("Start2");
    Frames(1);
    // Ten steps of a 16-step clip give 0.625. A restart would have put the time back near zero.
    EXPECT_GT(anim->GetNormalizedTime(0), 0.5f) << "Anim2 restarted although toSelf is off";
    // The refused trigger is still pending. Left set, it would pull the layer from Anim1 back to
    // Anim2 through the any-state transition.
    anim->ResetTrigger("Start2");
    anim->SetTrigger("Start1");
    Frames(4);
    anim->SetTrigger("Start1");
    Frames(1);
    EXPECT_EQ(State(0), "Anim1");
    // One step after the restart is 1/16 of the clip. Had the second Start1 been ignored, five
    // steps would read 0.3125.
    EXPECT_FLOAT_EQ(anim->GetNormalizedTime(0), 0.0625f);

    anim->SetInteger("Button", 0);
    Frames(1);
    EXPECT_EQ(State(1), "Closing");
    // With the frame before, this is 8 steps, the whole 0.125 s of Hide. The exit follows in the
    // ninth, and Button is 0 by then, so Hidden is not left again.
    Frames(7);
    EXPECT_EQ(State(1), "Closing");
    EXPECT_GE(anim->GetNormalizedTime(1), 1.f);
    Frames(1);
    EXPECT_EQ(State(1), "Hidden");
}

// The dialog's own phase machine, polling the animator from Update as the game's window does.
class WindowProbe : public Component {
public:
    enum Phase { Closed, Opening, Waiting, Closing };
    // Opening ends by time and Closing ends by state. The exit state is left soon after its clip
    // ends, so waiting for its name to go covers both the clip and the transition out.
    void Update(float) override {
        switch (phase) {
        case Opening:
            if (anim->GetNormalizedTime(0) >= 1) phase = Waiting;
            break;
        case Closing:
            if (!anim->IsInState(0, "PurposeWindowExitAnim")) phase = Closed;
            break;
        default: break;
        }
    }
    // Not owned. It must be set before phase becomes Opening or Closing, since Update dereferences
    // it in those two phases.
    Animator* anim = nullptr;
    Phase phase = Closed;
};

TEST_F(AnimatorStates, DialogOpensOnStartAndClosesThroughItsExitState) {
    Object* window = root->AddChild("Window");
    Use(R"({
      "parameters": [{"name": "Start", "type": "bool"}],
      "clips": {
        "Open": {"length": 0.25, "tracks": [{"path": "Window", "property": "scale", "keys": [[0, 0.5], [0.25, 1]]}]},
        "Breathe": {"length": 1, "loop": true, "tracks": [{"path": "Window", "property": "scale", "keys": [[0, 1], [0.5, 1.02], [1, 1]]}]},
        "Close": {"length": 0.25, "tracks": [{"path": "Window", "property": "scale", "keys": [[0, 1], [0.25, 0]]}]}},
      "layers": [{"defaultState": "Hidden", "states": [
        {"name": "Hidden", "transitions": [{"to": "PurposeWindowStartAnim", "conditions": [{"param": "Start", "is": true}]}]},
        {"name": "PurposeWindowStartAnim", "clip": "Open", "transitions": [{"to": "PurposeWindowIdle", "exitTime": 1}]},
        {"name": "PurposeWindowIdle", "clip": "Breathe",
         "transitions": [{"to": "PurposeWindowExitAnim", "conditions": [{"param": "Start", "is": false}]}]},
        {"name": "PurposeWindowExitAnim", "clip": "Close", "transitions": [{"to": "Hidden", "exitTime": 1}]}]}]
    })");
    // Updated before the window's animator, as a controller on the root scene is.
    auto* probe = root->AddComponent<WindowProbe>();
    probe->anim = anim;
    Frames(10);
    EXPECT_EQ(State(), "Hidden");

    anim->SetBool("Start", true);
    probe->phase = WindowProbe::Opening;
    // The state has to change inside SetBool. The probe updates before the animator steps, so a
    // delayed change would let its first poll read the time of Hidden, where ten frames have
    // already passed.
    EXPECT_EQ(State(), "PurposeWindowStartAnim");
    Frames(1);
    EXPECT_EQ(probe->phase, WindowProbe::Opening) << "the opening counted as played before it began";
    int frames = 1;
    while (probe->phase == WindowProbe::Opening && frames < 100) Frames(1), ++frames;
    EXPECT_EQ(frames, 17);  // 16 frames of clip, seen at its end in the next frame's Update
    // The tolerance allows for Breathe having begun: it moves the scale by 0.02 over 32 steps, or
    // 0.000625 a step.
    EXPECT_NEAR(window->LocalScale().x, 1.f, 0.001f);
    EXPECT_EQ(State(), "PurposeWindowIdle");
    Frames(30);
    EXPECT_EQ(State(), "PurposeWindowIdle");

    anim->SetBool("Start", false);
    probe->phase = WindowProbe::Closing;
    // The exit state must be current before the next Update, or the probe would find another state
    // and report Closed before the closing clip had played.
    EXPECT_EQ(State(), "PurposeWindowExitAnim");
    Frames(1);
    frames = 1;
    while (probe->phase == WindowProbe::Closing && frames < 100) Frames(1), ++frames;
    EXPECT_EQ(frames, 18);  // 16 of clip, one at its end, then left in the next step
    EXPECT_EQ(State(), "Hidden");
    // Hidden has no clip, so the scale keeps the last value that Close wrote.
    EXPECT_FLOAT_EQ(window->LocalScale().x, 0.f);
}

TEST_F(AnimatorStates, ParametersOfTheWrongNameOrTypeAreLoggedOnceAndIgnored) {
    Use(R"({"parameters": [{"name": "Count", "type": "int", "default": 3}, {"name": "On", "type": "bool", "default": true}],
            "layers": [{"states": [{"name": "Only"}]}]})");
    EXPECT_EQ(anim->GetInteger("Count"), 3);
    EXPECT_TRUE(anim->GetBool("On"));
    // Drops lines logged while the controller was loading, so the count below covers the three
    // setter calls alone.
    ClearLog();
    anim->SetBool("Count", true);
    anim->SetBool("Count", true);
    anim->SetFloat("Missing", 1);
    EXPECT_EQ(anim->GetInteger("Count"), 3);
    int lines = 0;
    for (auto& l : LogLines()) lines += l.find("Animator on Root") != std::string::npos ? 1 : 0;
    // Two SetBool calls on the same int parameter give one line, and the unknown name gives the
    // other.
    EXPECT_EQ(lines, 2);
    EXPECT_TRUE(LogContains("'Count' is not a bool"));
    EXPECT_TRUE(LogContains("no parameter 'Missing'"));
}

}  // namespace
}  // namespace engine::test
