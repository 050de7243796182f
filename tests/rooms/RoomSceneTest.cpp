// The game scene's 70 views as generated from the house map: each has its class, every reference
// field of it resolved, and every hotspot bound to its view's handler with its own number.
#include <regex>

#include "RoomsFixture.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "game/rooms/ViewTable.h"

namespace {

// Walks the generated scene view by view and checks its wiring without playing it. ViewClassName
// gives the class each view should have, the registry lists that class's fields, so a new
// registered reference field is checked without touching the test, and CheckHotspots searches the
// view's object tree for buttons.
class RoomScene : public RoomsFixture {};

// Visits the object and then its children, adding each button to the caller's count. A failed
// ASSERT leaves only the current call, so that object's children are skipped while its siblings
// are still checked.
void CheckHotspots(engine::Object& o, const std::string& viewPath, int& count) {
    static const std::regex numbered("Hotspot([0-9]+)");
    if (auto* b = o.GetComponent<engine::Button>()) {
        ASSERT_EQ(b->m_onClick.size(), 1u) << o.Path();
        const engine::Binding& bind = b->m_onClick[0];
        EXPECT_TRUE(bind.IsSet()) << o.Path();
        EXPECT_EQ(bind.target ? bind.target->Path() : "", viewPath) << o.Path();
        std::smatch m;
        const std::string name = o.Name();
        // The whole name must match, so "Hotspot12" must carry argument 12, while a bare "Hotspot"
        // falls to the next branch and any other name must be "Door".
        if (std::regex_match(name, m, numbered)) {
            EXPECT_EQ(bind.op, "OnClick") << o.Path();
            EXPECT_EQ(bind.arg, std::stoi(m[1])) << o.Path();
        } else if (name == "Hotspot") {
            EXPECT_EQ(bind.op, "OnClickOne") << o.Path();
        } else {
            EXPECT_EQ(name, "Door") << o.Path();
            EXPECT_EQ(bind.op, "DoorClick") << o.Path();
        }
        // A finger's worth, whatever the picture says.
        EXPECT_GE(o.Size().x, 60) << o.Path();
        EXPECT_GE(o.Size().y, 60) << o.Path();
        ++count;
    }
    for (const auto& child : o.Children()) CheckHotspots(*child, viewPath, count);
}

TEST_F(RoomScene, EveryViewHasItsClassItsFieldsAndItsHotspots) {
    const engine::Registry& reg = engine::Registry::Get();
    int hotspots = 0;
    for (int no = 1; no <= 70; ++no) {
        SCOPED_TRACE("view " + std::to_string(no));
        QuizBG* view = View(no);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->TypeName(), ViewClassName(no));
        const engine::TypeInfo* info = reg.InfoOf(*view);
        ASSERT_NE(info, nullptr);
        for (const engine::FieldInfo& f : info->fields) {
            // Saved state and plain values may rightly be empty; only references to objects and
            // components must be set.
            if (f.state ||
                (f.kind != "object" && f.kind != "component" && f.kind != "object[]" && f.kind != "component[]"))
                continue;
            const std::string value = f.toString(*view);
            EXPECT_FALSE(value.empty() || value == "[]") << f.name << " is not set";
            // An unset element prints as nothing, so a gap in an array shows as ",," or, in first
            // place, as "[,".
            EXPECT_EQ(value.find(",,"), std::string::npos) << f.name;
            EXPECT_EQ(value.find("[,"), std::string::npos) << f.name;
        }
        CheckHotspots(*view->GetObject(), view->GetObject()->Path(), hotspots);
    }
    // Keeps the test from passing on a scene in which the walk finds hardly any buttons.
    EXPECT_GT(hotspots, 150);
}

TEST_F(RoomScene, PlainViewsAreTheSevenPictures) {
    std::vector<int> plain;
    for (int no = 1; no <= 70; ++no)
        if (ViewClassName(no) == "QuizBG") plain.push_back(no);
    // A view that gains a class of its own must leave this list.
    EXPECT_EQ(plain, (std::vector<int>{5, 7, 8, 9, 24, 32, 53}));
}

}  // namespace
