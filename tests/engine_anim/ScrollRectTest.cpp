// ScrollRect under real pointer input: drags move and clamp the content, the normalised position
// round-trips, a fling slows to a stop, the wheel scrolls, and a drag over a row's button scrolls
// without clicking it.
#include <gtest/gtest.h>

#include <cmath>

#include "PointerDriver.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace engine::test {
namespace {

struct ClickCounter : Component {
    void Hit() { ++hits; }
    int hits = 0;
};

// A 300 x 400 viewport at the centre; content 300 x 1000, pivot at its top, ten 100-unit rows,
// each a button.
class ScrollRectTest : public ::testing::Test {
protected:
    ScrollRectTest() : pointer(e) {
        // Once a process: every test builds the fixture.
        static const bool registered =
            (Registry::Get().Register<ClickCounter>("TestClickCounter").Op("Hit", &ClickCounter::Hit), true);
        (void)registered;
        Object* root = e.GetWorld().CreateScene("Test")->CreateRoot("List");
        root->SetSize({300, 400});
        root->AddComponent<Image>()->m_color = {0.1f, 0.1f, 0.1f, 1};
        root->AddComponent<RectMask>();
        content = root->AddChild("Content");
        content->SetSize({300, 1000});
        content->SetPivot({0.5f, 1});
        content->SetLocalPosition({0, 200});
        counter = root->AddComponent<ClickCounter>();
        for (int i = 0; i < 10; ++i) {
            Object* row = content->AddChild("Row" + std::to_string(i));
            row->SetSize({280, 90});
            row->SetLocalPosition({0, -50.f - 100.f * float(i)});
            row->AddComponent<Image>();
            Binding b;
            b.target = root;
            b.component = counter;
            b.op = "Hit";
            row->AddComponent<Button>()->m_onClick.push_back(b);
        }
        scroll = root->AddComponent<ScrollRect>();
        scroll->m_content = content;
        e.Frame();
    }
    float Y() const { return content->LocalPosition().y; }

    Engine e;
    PointerDriver pointer;
    Object* content = nullptr;
    ScrollRect* scroll = nullptr;
    ClickCounter* counter = nullptr;
};

TEST_F(ScrollRectTest, DragMovesTheContentAndClampsAtBothEnds) {
    // Slow drags (held still before the release) so that no fling follows. The content follows
    // the finger from where the drag began, one step past the press.
    auto slowDrag = [&](float fromY, float toY) {
        pointer.Drag({0, fromY}, {0, toY}, 10, -1, false);
        for (int i = 0; i < 60; ++i) e.Frame();
        pointer.Up({0, toY});
        e.Frame();
    };
    slowDrag(-100, 50);  // begins at -85
    EXPECT_NEAR(Y(), 200 + 135, 0.01f);
    EXPECT_EQ(content->LocalPosition().x, 0) << "a vertical list moved sideways";
    slowDrag(100, -100);  // 180 down from 80: past the top
    EXPECT_NEAR(Y(), 200, 0.01f) << "the top edge left the viewport's top";
    slowDrag(-180, 180);  // 324 up from -144, twice: past the bottom
    EXPECT_NEAR(Y(), 524, 0.01f);
    slowDrag(-180, 180);
    EXPECT_NEAR(Y(), 800, 0.01f) << "the bottom edge left the viewport's bottom";
    EXPECT_EQ(counter->hits, 0) << "a drag over the rows clicked one";
}

TEST_F(ScrollRectTest, NormalisedPositionRoundTrips) {
    struct Case {
        float set, y;
    };
    for (Case c : {Case{1, 200}, Case{0, 800}, Case{0.5f, 500}, Case{0.25f, 650}, Case{2, 200}, Case{-1, 800}}) {
        SCOPED_TRACE("set " + std::to_string(c.set));
        scroll->SetVerticalNormalizedPosition(c.set);
        EXPECT_NEAR(Y(), c.y, 0.01f);
        EXPECT_NEAR(scroll->VerticalNormalizedPosition(), std::clamp(c.set, 0.f, 1.f), 1e-5f);
        e.Frame();
        EXPECT_NEAR(Y(), c.y, 0.01f) << "the position drifted after a frame";
    }
    // The horizontal axis is off and the content fits across: it reads 0 and ignores sets.
    scroll->SetHorizontalNormalizedPosition(1);
    EXPECT_EQ(scroll->HorizontalNormalizedPosition(), 0.f);
    EXPECT_EQ(content->LocalPosition().x, 0.f);
}

TEST_F(ScrollRectTest, AFlingCarriesOnAndSlowsToAStop) {
    pointer.Drag({0, -150}, {0, 0}, 5);  // 30 units a frame, released at once
    float y0 = Y();
    ASSERT_GT(scroll->Velocity().y, 100.f);
    float lastStep = 1e9f;
    int frames = 0;
    while (scroll->Velocity().y != 0 && frames < 600) {
        float before = Y();
        e.Frame();
        ++frames;
        float step = Y() - before;
        EXPECT_GE(step, 0.f);
        EXPECT_LE(step, lastStep + 1e-4f) << "frame " << frames;
        lastStep = step;
    }
    EXPECT_LT(frames, 600) << "never stopped";
    EXPECT_GT(Y(), y0 + 20) << "no inertia after the release";
    EXPECT_LE(Y(), 800.f);
    float stopped = Y();
    for (int i = 0; i < 10; ++i) e.Frame();
    EXPECT_EQ(Y(), stopped);

    // Without inertia the content stops with the finger.
    scroll->m_inertia = false;
    scroll->SetVerticalNormalizedPosition(1);
    pointer.Drag({0, -150}, {0, 0}, 5);
    float released = Y();
    for (int i = 0; i < 10; ++i) e.Frame();
    EXPECT_EQ(Y(), released);
}

TEST_F(ScrollRectTest, TouchingAMovingListStopsIt) {
    pointer.Drag({0, -150}, {0, 0}, 5);
    ASSERT_GT(scroll->Velocity().y, 0.f);
    pointer.Down({0, 0}, 2);
    e.Frame();
    EXPECT_EQ(scroll->Velocity().y, 0.f);
    float y = Y();
    e.Frame();
    EXPECT_EQ(Y(), y);
    pointer.Up({0, 0}, 2);
    e.Frame();
}

TEST_F(ScrollRectTest, WheelScrollsTowardsTheTopWhenTurnedAway) {
    scroll->SetVerticalNormalizedPosition(0.5f);
    pointer.Wheel({0, 0}, -2);
    e.Frame();
    EXPECT_NEAR(Y(), 500 + 2 * scroll->m_scrollSensitivity, 0.01f);
    pointer.Wheel({0, 0}, 100);
    e.Frame();
    EXPECT_NEAR(Y(), 200, 0.01f);
    pointer.Wheel({400, 0}, -1);  // outside the list: nothing
    e.Frame();
    EXPECT_NEAR(Y(), 200, 0.01f);
}

TEST_F(ScrollRectTest, DragOverAButtonScrollsAndDoesNotClickIt) {
    Button* row1 = content->Find("Row1")->GetComponent<Button>();
    Vec2 onRow1{0, 200 - 150};
    pointer.Drag(onRow1, onRow1 + Vec2{0, 120}, 6, 4);  // a finger
    EXPECT_EQ(counter->hits, 0);
    EXPECT_FALSE(row1->Pressed());
    EXPECT_GE(Y(), 299.9f);
    // A tap on a row still clicks it.
    for (int i = 0; i < 300 && scroll->Velocity().y != 0; ++i) e.Frame();
    Vec2 row{999, 999};
    for (auto& r : content->Children())
        if (std::fabs(r->WorldCenter().y) < 100) row = r->WorldCenter();
    ASSERT_NE(row.x, 999.f);
    pointer.Down(row, 4);
    e.Frame();
    pointer.Up(row, 4);
    e.Frame();
    EXPECT_EQ(counter->hits, 1);
}

}  // namespace
}  // namespace engine::test
