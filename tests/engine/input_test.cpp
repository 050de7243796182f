// Pointer routing: topmost raycast target, bubbling to the nearest handler, drag versus click,
// blockers that swallow taps, masks.
#include "TestSupport.h"

#include "engine/Input.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"

using engine::Object;
using engine::PointerEventType;
using engine::Vec2;
using test::Probe;

namespace {

// Flags are joined with | into one mask; a single flag needs the unsigned(...) cast seen in the
// tests. PotentialDrag has no bit of its own here, yet a kAll probe is expected to log it, while
// probes listening only to Click, Down or Up are not.
constexpr unsigned kAll = PointerEventType::Down | PointerEventType::Up | PointerEventType::Click |
                          PointerEventType::BeginDrag | PointerEventType::Drag | PointerEventType::EndDrag;

// Tests build boxes with Box, feed pointer input through Gesture or Tap, and then read what a
// box's Probe logged with Events.
class Routing : public test::EngineFixture {
protected:
    // Without a parent the box becomes a root of the root scene. Boxes made later lie above
    // earlier ones, so the order of the Box calls in a test decides which one is hit first.
    Object* Box(Object* parent, const char* name, Vec2 pos, Vec2 size, bool raycast, unsigned events) {
        Object* o = parent ? parent->AddChild(name) : m_engine->GetWorld().RootScene()->CreateRoot(name);
        o->SetLocalPosition(pos);
        o->SetSize(size);
        auto* img = o->AddComponent<engine::Image>();
        img->m_raycastTarget = raycast;
        // With events 0 the box gets no Probe: it can still be hit but handles nothing, and Events
        // must not be called on it.
        if (events) o->AddComponent<Probe>()->m_events = events;
        return o;
    }
    // World point to the pixels the input layer speaks (540 x 960 offscreen, 1:1).
    static Vec2 Px(Vec2 world) { return {world.x + 270, world.y + 480}; }
    void Press(Vec2 w) {
        auto& in = m_engine->GetInput();
        in.MouseMove(Px(w));
        in.MouseButton(0, true);
    }
    // Each step is one frame; input is fed in the frame's input step.
    void Gesture(std::vector<std::function<void(engine::Input&)>> steps) {
        for (auto& s : steps) {
            // The hook is not removed after its frame, so the flag keeps a step from being
            // replayed when later steps run their frames. The flag lives inside the lambda, which
            // is why it is mutable.
            m_engine->AddInputHook([fired = false, s](engine::Engine& e) mutable {
                if (!fired) s(e.GetInput());
                fired = true;
            });
            m_engine->Frame();
        }
        // One frame without new input lets the last step take full effect before the test reads
        // the probes. A gesture of two steps therefore runs three frames.
        m_engine->Frame();
    }
    // Press and release fall in separate frames with no move between them, so the pointer is
    // released exactly where it was pressed.
    void Tap(Vec2 w) {
        Gesture({[w](engine::Input& in) {
                     in.MouseMove(Px(w));
                     in.MouseButton(0, true);
                 },
                 [](engine::Input& in) { in.MouseButton(0, false); }});
    }
    // Reads the first Probe of the object, which must have one. The log grows over a whole test,
    // so a second gesture adds to the first unless the test clears m_pointer.
    static std::vector<std::string> Events(Object* o) { return o->GetComponent<Probe>()->m_pointer; }
};

TEST_F(Routing, TapGoesToTheTopmostTargetAndBubblesToTheNearestHandler) {
    Object* back = Box(nullptr, "Back", {0, 0}, {200, 200}, true, kAll);
    Object* front = Box(nullptr, "Front", {0, 0}, {100, 100}, true, 0);
    Box(front, "Child", {0, 0}, {50, 50}, true, 0);  // topmost hit, no handler of its own
    front->AddComponent<Probe>()->m_events = unsigned(PointerEventType::Click);
    Tap({0, 0});
    EXPECT_EQ(Events(front), (std::vector<std::string>{"Click"}));
    // Back also lies under the point and listens to everything, but bubbling climbs the parents of
    // the hit object and does not fall through to what is drawn beneath it.
    EXPECT_TRUE(Events(back).empty());
    // Front reaches 50 from its middle and Back 100, so a point at 80 falls between the two edges.
    Tap({80, 80});  // outside the front box: the back box gets it
    EXPECT_EQ(Events(back), (std::vector<std::string>{"Down", "PotentialDrag", "Up", "Click"}));
}

TEST_F(Routing, EveryHandlerOfTheObjectGetsTheEvent) {
    // A button with an event trigger beside it for its press tint: both see the press.
    Object* o = Box(nullptr, "Button", {0, 0}, {100, 100}, true, unsigned(PointerEventType::Click));
    // GetComponent finds the first Probe, the one Box added, so the second is kept in a pointer of
    // its own. Each probe logs just the events in its own mask.
    auto* tint = o->AddComponent<Probe>();
    tint->m_events = PointerEventType::Down | PointerEventType::Up;
    Tap({0, 0});
    EXPECT_EQ(Events(o), (std::vector<std::string>{"Click"}));
    EXPECT_EQ(tint->m_pointer, (std::vector<std::string>{"Down", "Up"}));
}

TEST_F(Routing, AFullScreenBlockerSwallowsTapsWhileShown) {
    Object* button = Box(nullptr, "Button", {0, 0}, {100, 100}, true, unsigned(PointerEventType::Click));
    // The blocker has no handler and no parent to bubble to. Being the topmost target is enough to
    // keep the tap from the button.
    Object* blocker = Box(nullptr, "Blocker", {0, 0}, {540, 960}, true, 0);
    Tap({0, 0});
    EXPECT_TRUE(Events(button).empty());
    blocker->SetActive(false);
    Tap({0, 0});
    // Exactly one Click is expected from two taps: the blocked tap was dropped, not saved up until
    // the blocker went away.
    EXPECT_EQ(Events(button), (std::vector<std::string>{"Click"}));
}

TEST_F(Routing, ImagesThatAreNoRaycastTargetLetTapsThrough) {
    Object* button = Box(nullptr, "Button", {0, 0}, {100, 100}, true, unsigned(PointerEventType::Click));
    // Created last and covering the screen, this image would take the tap if its raycast flag were
    // set.
    Box(nullptr, "Decoration", {0, 0}, {540, 960}, false, 0);
    Tap({0, 0});
    EXPECT_EQ(Events(button), (std::vector<std::string>{"Click"}));
}

TEST_F(Routing, APressThatMovesBeyondTheThresholdIsADragNotAClick) {
    Object* o = Box(nullptr, "Pad", {0, 0}, {400, 400}, true, kAll);
    Gesture({[](engine::Input& in) {
                 in.MouseMove(Px({0, 0}));
                 in.MouseButton(0, true);
             },
             [](engine::Input& in) {
                 // The moves to 30 and 60 are expected to give one BeginDrag and one Drag in all.
                 // On release Up comes before EndDrag, and no Click follows.
                 in.MouseMove(Px({30, 0}));
             },
             [](engine::Input& in) {
                 in.MouseMove(Px({60, 0}));
             },
             [](engine::Input& in) { in.MouseButton(0, false); }});
    EXPECT_EQ(Events(o), (std::vector<std::string>{"Down", "PotentialDrag", "BeginDrag", "Drag", "Up", "EndDrag"}));
    // Events keeps adding to the same log, so the drag's entries must go before the second gesture
    // is compared.
    o->GetComponent<Probe>()->m_pointer.clear();
    // A wobble inside the threshold is still a click.
    Gesture({[](engine::Input& in) {
                 in.MouseMove(Px({0, 0}));
                 in.MouseButton(0, true);
             },
             [](engine::Input& in) {
                 // An offset of (4, 3) is 5 pixels long, so the threshold must lie above 5, and
                 // the first gesture needs it to be below 60.
                 in.MouseMove(Px({4, 3}));
             },
             [](engine::Input& in) { in.MouseButton(0, false); }});
    EXPECT_EQ(Events(o), (std::vector<std::string>{"Down", "PotentialDrag", "Up", "Click"}));
}

TEST_F(Routing, ReleasingOverAnotherObjectGivesNoClick) {
    Object* a = Box(nullptr, "A", {-100, 0}, {80, 80}, true, PointerEventType::Click | PointerEventType::Down);
    Box(nullptr, "B", {100, 0}, {80, 80}, true, unsigned(PointerEventType::Click));
    Gesture({[](engine::Input& in) {
                 in.MouseMove(Px({-100, 0}));
                 in.MouseButton(0, true);
             },
             [](engine::Input& in) {
                 // Move and release arrive in the same step, so the release has to be judged by
                 // the new position. A saw the press but is not under the pointer any more.
                 in.MouseMove(Px({100, 0}));
                 in.MouseButton(0, false);
             }});
    EXPECT_EQ(Events(a), (std::vector<std::string>{"Down"}));
}

TEST_F(Routing, FingersArePointersOfTheirOwn) {
    Object* left = Box(nullptr, "L", {-150, 0}, {100, 100}, true, unsigned(PointerEventType::Click));
    Object* right = Box(nullptr, "R", {150, 0}, {100, 100}, true, unsigned(PointerEventType::Click));
    Gesture({[](engine::Input& in) {
                 // Both fingers go down in one frame and are lifted in the opposite order, so each
                 // press must be remembered by its touch id, here 3 and 7.
                 in.TouchDown(3, Px({-150, 0}));
                 in.TouchDown(7, Px({150, 0}));
             },
             [](engine::Input& in) {
                 in.TouchUp(7, Px({150, 0}));
             },
             [](engine::Input& in) {
                 in.TouchUp(3, Px({-150, 0}), /*canceled=*/true);
             }});
    EXPECT_TRUE(Events(left).empty());  // a cancelled touch is no click
    EXPECT_EQ(Events(right), (std::vector<std::string>{"Click"}));
}

TEST_F(Routing, MasksClipHitsOfTheirChildren) {
    // The viewport's image is no raycast target, so the mask can affect taps only by clipping its
    // child.
    Object* mask = Box(nullptr, "Viewport", {0, 0}, {100, 100}, false, 0);
    mask->AddComponent<engine::RectMask>();
    Object* row =
        Box(mask, "Row", {0, 150}, {100, 100}, true, unsigned(PointerEventType::Click));  // scrolled out of view
    Tap({0, 150});
    EXPECT_TRUE(Events(row).empty());
    // Moving the same row into the mask and tapping again shows that clipping, not a lacking
    // handler, stopped the first tap.
    row->SetLocalPosition({0, 0});
    Tap({0, 0});
    EXPECT_EQ(Events(row), (std::vector<std::string>{"Click"}));
}

TEST_F(Routing, AHandlerDestroyedDuringAPressIsForgotten) {
    Object* o = Box(nullptr, "Gone", {0, 0}, {100, 100}, true, kAll);
    // The gesture ends with the button still down, so the input layer has a pressed object to
    // remember when it is destroyed.
    Gesture({[](engine::Input& in) {
        in.MouseMove(Px({0, 0}));
        in.MouseButton(0, true);
    }});
    o->Destroy();
    Gesture({[](engine::Input& in) {
                 // A move of 50 followed by a release would normally drive the drag and release
                 // events of the pressed object, the places where a remembered handler would be
                 // used.
                 in.MouseMove(Px({50, 0}));
             },
             [](engine::Input& in) { in.MouseButton(0, false); }});
    SUCCEED();  // no use of the freed handler (the sanitizer build checks)
}

// Input is driven here without an engine, so the test calls BeginFrame itself. Events fed after a
// BeginFrame belong to that frame until the next call.
TEST(InputState, TransitionsLastOneFrame) {
    engine::Input in;
    in.BeginFrame();
    in.MouseButton(0, true);
    EXPECT_TRUE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
    // The new frame ends the "went down" edge but not the held state, which lasts until a release.
    in.BeginFrame();
    EXPECT_FALSE(in.MouseDown(0));
    EXPECT_TRUE(in.MouseHeld(0));
    in.TouchDown(5, {1, 2});
    EXPECT_EQ(in.FindTouch(5)->phase, engine::TouchPhase::Began);
    // The touch did not move, so it goes from Began to Stationary.
    in.BeginFrame();
    EXPECT_EQ(in.FindTouch(5)->phase, engine::TouchPhase::Stationary);
    in.TouchUp(5, {1, 2});
    EXPECT_EQ(in.FindTouch(5)->phase, engine::TouchPhase::Ended);
    // An ended touch can still be found during the frame in which it ended. The next BeginFrame
    // removes it, and FindTouch then gives null.
    in.BeginFrame();
    EXPECT_EQ(in.FindTouch(5), nullptr);
}

}  // namespace
