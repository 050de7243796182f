// Scene files and templates: building, references and bindings, and the messages for bad files.
#include "TestSupport.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/SceneData.h"
#include "engine/ui/Button.h"

using engine::BuildDocument;
using engine::Object;
using test::Probe;

namespace {

// Parses and builds under the file name "t.json", which the expected messages begin with. A text
// that does not parse fails the test and gives an empty result. Without a lookup no template is
// known.
engine::BuildResult Build(const std::string& text, const engine::TemplateLookup& tl = nullptr) {
    std::string err;
    auto doc = engine::ParseJson(text, "t.json", err);
    // An EXPECT with a separate return, because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    EXPECT_TRUE(doc) << err;
    if (!doc) return {};
    return BuildDocument(*doc, "t.json", tl);
}

// The trees built in these tests are not added to a scene; the build result or the copy owns them
// until the test ends.
class SceneData : public test::EngineFixture {};

TEST_F(SceneData, BuildsTreeWithTransformsReferencesAndBindings) {
    auto r = Build(R"({"objects": [
      {"name": "Canvas", "size": [540, 960], "children": [
        {"name": "Target", "position": [10, 20], "rotation": 45, "scale": [2, 3], "pivot": [0, 1], "active": false,
         "components": [{"type": "Probe"}]},
        {"name": "Holder", "components": [
          {"type": "Probe", "ref": "Canvas/Target", "probeRef": "Canvas/Target"},
          {"type": "Button", "onClick": [{"target": "Canvas/Target", "op": "PingWith", "arg": 7},
                                         {"target": ".", "op": "Ping"}]}
        ], "children": [{"name": "Kid"}]}
      ]}]})");
    // Stops here on failure, since the lines below use the root and its children directly.
    ASSERT_TRUE(r.Ok()) << r.ErrorText();
    ASSERT_EQ(r.roots.size(), 1u);
    Object* canvas = r.roots[0].get();
    // Find on the root leaves out the root's own name, while references in the file begin with it
    // ("Canvas/Target"). The target is found although it is inactive.
    Object* target = canvas->Find("Target");
    Object* holder = canvas->Find("Holder");
    ASSERT_TRUE(target && holder && holder->Find("Kid"));
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_EQ(target->LocalPosition(), (engine::Vec2{10, 20}));
    EXPECT_EQ(target->LocalRotation(), 45);
    EXPECT_EQ(target->LocalScale(), (engine::Vec2{2, 3}));
    EXPECT_EQ(target->Pivot(), (engine::Vec2{0, 1}));
    auto* p = holder->GetComponent<Probe>();
    EXPECT_EQ(p->m_ref, target);
    // The same path serves both fields: ref takes the object itself, probeRef the component of the
    // field's type on it.
    EXPECT_EQ(p->m_probeRef, target->GetComponent<Probe>());
    auto* button = holder->GetComponent<engine::Button>();
    // One click runs both bindings in the list: PingWith with 7 on Target, and Ping on ".", which
    // is the button's own object.
    button->Click();
    EXPECT_EQ(target->GetComponent<Probe>()->m_pings, 7);
    EXPECT_EQ(p->m_pings, 1);
}

TEST_F(SceneData, EveryMistakeIsReportedWithFileObjectPathAndName) {
    struct Case {
        // Each text has one mistake, and the message must give the path of the object where it was
        // made, such as "A/B" for a nested child.
        const char* json;
        const char* message;
    } cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "t.json: A: unknown component type 'Nope'"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Probe", "colour": 1}]}]}]})",
         "t.json: A/B: unknown field 'colour' on Probe"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "ref": "A/Missing"}]}]})",
         "t.json: A: field 'ref': no object 'A/Missing'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "probeRef": "B"}]}, {"name": "B"}]})",
         "t.json: A: field 'probeRef': 'B' has no component of the field's type"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Button", "onClick": [{"target": "A", "op": "Fly"}]}]}]})",
         "t.json: A: field 'onClick[0]': 'A' has no component with the operation 'Fly'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "events": "x"}]}]})",
         "t.json: A: field 'events' wants an integer"},
        {R"({"objects": [{"name": "A", "template": "nowhere"}]})", "t.json: A: unknown template 'nowhere'"},
        {R"({"objects": [{"name": "A", "posiiton": [1, 2]}]})", "t.json: A: unknown key 'posiiton'"},
        {R"({"objects": [{"name": "A", "components": [{"type": "Probe", "pings": 3}]}]})",
         "t.json: A: unknown field 'pings' on Probe"},  // state fields are not read from files
        {R"({"things": []})", "t.json: has neither"},
        {R"({"objects": [{"name": "A", "children": [{"name": true}]}]})", "t.json: A: \"name\" wants text, got true"},
    };
    for (auto& c : cases) {
        auto r = Build(c.json);
        EXPECT_FALSE(r.Ok()) << c.json;
        // One mistake anywhere is enough to get no roots at all, so a caller never holds a
        // half-built tree.
        EXPECT_TRUE(r.roots.empty()) << c.json;
        // Must stop the test when the list is empty, as the next line reads its first entry.
        ASSERT_FALSE(r.errors.empty()) << c.json;
        // Looks for the message as a part of the error, so longer texts such as the one after "has
        // neither" need not be spelled out.
        EXPECT_NE(r.errors[0].find(c.message), std::string::npos) << "case " << c.json << "\n got: " << r.errors[0];
    }
}

TEST_F(SceneData, AllErrorsOfAFileAreReportedAtOnce) {
    auto r = Build(R"({"objects": [{"name": "A", "components": [{"type": "X"}, {"type": "Y"}]},
                                   {"name": "B", "components": [{"type": "Probe", "ref": "Q"}]}]})");
    // Two unknown types and one missing object make three: an error in one component stops neither
    // the next component nor the next object from being checked.
    EXPECT_EQ(r.errors.size(), 3u) << r.ErrorText();
}

TEST_F(SceneData, MalformedJsonNamesFileAndLine) {
    std::string err;
    // The doubled comma is on the third line of the text, after two line breaks, hence ":3:" in
    // the message.
    auto doc = engine::ParseJson("{\n  \"objects\": [\n    {\"name\": \"A\",,}\n  ]\n}", "scenes/Bad.json", err);
    EXPECT_FALSE(doc);
    // rfind with position 0 matches only at the start of the text, so this checks the beginning of
    // the message.
    EXPECT_EQ(err.rfind("scenes/Bad.json:3: malformed JSON", 0), 0u) << err;
}

TEST_F(SceneData, NestedTemplateKeepsItsOwnReferencesAndTakesOverrides) {
    std::string err;
    // The template's reference begins with the template's own root name, "Win".
    auto tpl = engine::ParseJson(R"({"object": {"name": "Win", "children": [
        {"name": "Text"}, {"name": "Btn", "components": [{"type": "Probe", "ref": "Win/Text"}]}]}})",
                                 "win", err);
    ASSERT_TRUE(tpl);
    auto r = Build(R"({"objects": [{"name": "Dialog", "template": "win", "position": [5, 6]}]})",
                   [&](const std::string& a) { return a == "win" ? &*tpl : nullptr; });
    ASSERT_TRUE(r.Ok()) << r.ErrorText();
    Object* d = r.roots[0].get();
    EXPECT_EQ(d->Name(), "Dialog");
    EXPECT_EQ(d->LocalPosition(), (engine::Vec2{5, 6}));
    // Though the root is now called "Dialog", "Win/Text" still leads to the Text of this instance.
    EXPECT_EQ(d->Find("Btn")->GetComponent<Probe>()->m_ref, d->Find("Text"));
}

TEST_F(SceneData, CloneRemapsReferencesInsideAndKeepsOutside) {
    auto r = Build(R"({"objects": [
      {"name": "Outside", "components": [{"type": "Probe"}]},
      {"name": "Item", "children": [
        {"name": "Icon", "components": [{"type": "Probe"}]},
        {"name": "Btn", "components": [
          {"type": "Probe", "ref": "Item/Icon", "probeRef": "Outside"},
          {"type": "Button", "onClick": [{"target": "Item/Icon", "op": "Ping"}]}]}]}]})");
    ASSERT_TRUE(r.Ok()) << r.ErrorText();
    // Roots keep the order of the file, so index 1 is Item.
    Object* item = r.roots[1].get();
    // The copy is a separate tree with its own owner; the original must stay as it was.
    auto copy = engine::Clone(*item);
    Object* btn = copy->Find("Btn");
    auto* p = btn->GetComponent<Probe>();
    EXPECT_EQ(p->m_ref, copy->Find("Icon"));
    // Outside is not part of the cloned tree, so the copy shares the original target.
    EXPECT_EQ(p->m_probeRef, r.roots[0]->GetComponent<Probe>());
    // Button bindings are remapped like fields: the click pings the copy's Icon once and leaves
    // the original's count at 0.
    btn->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(copy->Find("Icon")->GetComponent<Probe>()->m_pings, 1);
    EXPECT_EQ(item->Find("Icon")->GetComponent<Probe>()->m_pings, 0);
}

}  // namespace
