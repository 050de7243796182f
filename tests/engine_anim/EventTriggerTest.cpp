// EventTrigger: code listeners receive the pointer id and position of each event, bindings run,
// and only the event types it listens to are taken from handlers further up.
#include <gtest/gtest.h>

#include "PointerDriver.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

// Sends pointer input through a whole engine frame to a pad with an EventTrigger and checks what
// arrives. PointerDriver queues the input, e.Frame() delivers it, and the trigger then calls
// listeners that append to seen or bindings that call Add on this component by name. The fixture
// builds the pad once per test, and tests compare the order of events, their ids and positions, or
// the total. The last test puts a second pad inside a scrolling list to see which events pass
// through it.
struct Counter : Component {
    void Add(int n) { total += n; }
    int total = 0;
};

struct Seen {
    PointerEventType type;
    int id;
    Vec2 pos;
};

class EventTriggerTest : public ::testing::Test {
protected:
    EventTriggerTest() : pointer(e) {
        // Once a process: every test builds the fixture.
        static const bool registered =
            (Registry::Get().Register<Counter>("TestCounter").Op("Add", &Counter::Add), true);
        (void)registered;
        Object* root = e.GetWorld().CreateScene("Test")->CreateRoot("Pad");
        root->SetSize({400, 400});
        root->AddComponent<Image>();
        trigger = root->AddComponent<EventTrigger>();
        counter = root->AddComponent<Counter>();
        e.Frame();
    }
    // Adds one listener per event type. The type is captured by value, so each listener records
    // its own type rather than the loop variable; the order of seen is therefore the order of
    // delivery.
    void ListenAll() {
        for (PointerEventType t :
             {PointerEventType::Down, PointerEventType::Up, PointerEventType::Click, PointerEventType::PotentialDrag,
              PointerEventType::BeginDrag, PointerEventType::Drag, PointerEventType::EndDrag, PointerEventType::Scroll})
            trigger->AddListener(t, [this, t](const PointerEvent& ev) {
                seen.push_back({t, ev.pointerId, ev.position});
            });
    }
    std::vector<PointerEventType> Types() const {
        std::vector<PointerEventType> v;
        for (auto& s : seen) v.push_back(s.type);
        return v;
    }
    // Declared before pointer, because members are built in declaration order and the driver
    // registers an input hook on the engine in its constructor.
    Engine e;
    PointerDriver pointer;
    EventTrigger* trigger = nullptr;
    Counter* counter = nullptr;
    std::vector<Seen> seen;
};

using T = PointerEventType;

TEST_F(EventTriggerTest, ListenersGetPointerIdAndPositionOfEveryEvent) {
    ListenAll();
    pointer.Down({-50, 20}, 3);
    e.Frame();
    pointer.Up({-50, 20}, 3);
    e.Frame();
    // The press gives Down and PotentialDrag, the release Up and Click. The finger never moves, so
    // no drag begins.
    ASSERT_EQ(Types(), (std::vector<T>{T::Down, T::PotentialDrag, T::Up, T::Click}));
    for (auto& s : seen) {
        EXPECT_EQ(s.id, 3);
        // The driver turns design coordinates into pixels before sending them, so the position is
        // compared with a tolerance of half a unit.
        EXPECT_NEAR(s.pos.x, -50, 0.5f);
        EXPECT_NEAR(s.pos.y, 20, 0.5f);
    }

    // A mouse drag: the positions follow the pointer.
    seen.clear();
    pointer.Drag({0, 0}, {100, -60}, 4);
    // The first move gives both BeginDrag and a Drag, so four moves make four Drags. On release Up
    // comes before EndDrag, and there is no Click after a drag.
    ASSERT_EQ(Types(), (std::vector<T>{T::Down, T::PotentialDrag, T::BeginDrag, T::Drag, T::Drag, T::Drag, T::Drag,
                                       T::Up, T::EndDrag}));
    EXPECT_EQ(seen.front().id, -1);
    std::vector<Vec2> drags;
    for (auto& s : seen)
        if (s.type == T::Drag) drags.push_back(s.pos);
    for (size_t i = 0; i < drags.size(); ++i) {
        // Four equal steps to (100, -60) are (25, -15) each, so the third Drag is expected at (75,
        // -45).
        EXPECT_NEAR(drags[i].x, 25.f * float(i + 1), 0.5f) << "drag " << i;
        EXPECT_NEAR(drags[i].y, -15.f * float(i + 1), 0.5f) << "drag " << i;
    }

    seen.clear();
    pointer.Wheel({10, 10}, 1);
    e.Frame();
    EXPECT_EQ(Types(), (std::vector<T>{T::Scroll}));
}

TEST_F(EventTriggerTest, BindingsRunAndListenersCanBeRemoved) {
    Binding b;
    b.target = counter->GetObject();
    b.component = counter;
    b.op = "Add";
    b.arg = 10;
    trigger->m_pointerDown.push_back(b);
    // push_back stored a copy, so b can be changed and reused. Adding 10 for the press and 1 for
    // the click makes a total of 11 only if each binding ran once.
    b.arg = 1;
    trigger->m_pointerClick.push_back(b);
    int calls = 0;
    int id = trigger->AddListener(T::Down, [&](const PointerEvent&) { ++calls; });
    pointer.Down({0, 0});
    e.Frame();
    pointer.Up({0, 0});
    e.Frame();
    EXPECT_EQ(counter->total, 11);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(trigger->m_lastPointerId, -1);
    trigger->RemoveListener(id);
    pointer.Down({0, 0});
    e.Frame();
    EXPECT_EQ(calls, 1);
    pointer.Up({0, 0});
    e.Frame();
}

TEST_F(EventTriggerTest, EventsItDoesNotListenToReachAScrollRectAbove) {
    // A pad in a list: pointer-down goes to the pad, drags scroll the list.
    Object* list = e.GetWorld().CreateScene("List")->CreateRoot("List");
    list->SetSize({300, 300});
    list->AddComponent<Image>();
    Object* content = list->AddChild("Content");
    content->SetSize({300, 900});
    content->SetPivot({0.5f, 1});
    // The content's pivot is on its top edge, and 150 is half the list's height, so the two tops
    // line up. The pad at -150 then has its centre at the list's centre, where the drag starts.
    content->SetLocalPosition({0, 150});
    Object* pad = content->AddChild("Pad");
    pad->SetSize({200, 200});
    pad->SetLocalPosition({0, -150});
    pad->AddComponent<Image>();
    auto* padTrigger = pad->AddComponent<EventTrigger>();
    int downs = 0;
    padTrigger->AddListener(T::Down, [&](const PointerEvent&) { ++downs; });
    auto* scroll = list->AddComponent<ScrollRect>();
    scroll->m_content = content;
    // Without inertia the content stops on release, so its final position can be worked out
    // exactly.
    scroll->m_inertia = false;
    trigger->GetObject()->SetActive(false);  // the fixture's pad would cover the list
    e.Frame();
    // The mask holds just the type that has a listener. The drag types are absent from it, which
    // leaves them to the ScrollRect above.
    EXPECT_EQ(padTrigger->PointerEvents(), unsigned(T::Down));
    pointer.Drag({0, 0}, {0, 100}, 5);
    EXPECT_EQ(downs, 1);
    // Five steps of 20 units. Scrolling counts from where the drag began, one step past the press,
    // so the content moves 100 - 20 = 80.
    EXPECT_NEAR(content->LocalPosition().y, 150 + 80, 0.01f);
}

}  // namespace
}  // namespace engine::test
