// Activation, lifecycle order, finding objects and deferred destruction.
#include "TestSupport.h"

#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/World.h"

using engine::Object;
using test::Calls;
using test::Probe;

namespace {

// The tests compare the shared log Calls(), whose entries read "Object.Method", so object names
// must be distinct for the order to be readable.
class Lifecycle : public test::EngineFixture {
protected:
    engine::Scene& Root() { return *m_engine->GetWorld().RootScene(); }
    // Probes report only the calls whose names are listed.
    std::vector<std::string> Only(std::initializer_list<const char*> kinds) {
        std::vector<std::string> out;
        // Matches by ending: for "C.OnDestroy" (11 characters) and "OnDestroy" (9) the comparison
        // starts at 2. The size check comes first because the unsigned subtraction would wrap for
        // shorter entries. An entry is added once per matching kind, so no kind should be the
        // ending of another.
        for (auto& c : Calls())
            for (const char* k : kinds)
                if (c.size() > strlen(k) && c.compare(c.size() - strlen(k), strlen(k), k) == 0) out.push_back(c);
        return out;
    }
};

TEST_F(Lifecycle, AwakeParentsFirstStartOnceBeforeFirstUpdate) {
    auto tree = std::make_unique<Object>("A");
    tree->AddComponent<Probe>();
    Object* b = tree->AddChild("B");
    b->AddComponent<Probe>();
    // Nothing runs while the tree is detached.
    EXPECT_TRUE(Calls().empty());
    // Ownership moves to the scene, while the raw pointers to the objects stay valid. Awake and
    // OnEnable run inside this call, before any frame.
    Root().AddRoot(std::move(tree));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    Calls().clear();
    RunFrames(2);
    // Both Starts come before the first Update, and the second frame brings Updates only.
    EXPECT_EQ(Calls(),
              (std::vector<std::string>{"A.Start", "B.Start", "A.Update", "B.Update", "A.Update", "B.Update"}));
}

TEST_F(Lifecycle, InactiveObjectsNeitherAwakeNorUpdateUntilShown) {
    Object* a = Root().CreateRoot("A");
    Object* b = a->AddChild("B");
    // Hidden before the Probe is added; on an active object the component would be woken.
    b->SetActive(false);
    b->AddComponent<Probe>();
    RunFrames(1);
    EXPECT_TRUE(Calls().empty());
    b->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.Awake", "B.OnEnable", "B.Start", "B.Update"}));
    Calls().clear();
    // The child keeps its own active flag, so showing the parent again is enough to bring it back.
    a->SetActive(false);  // hiding the parent hides the child in the hierarchy
    EXPECT_FALSE(b->ActiveInHierarchy());
    EXPECT_TRUE(b->ActiveSelf());
    RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.OnDisable"}));
    Calls().clear();
    a->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.OnEnable", "B.Update"}));  // no second Start
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : engine::Component {
        void Update(float) override {
            // The flag limits this to one child. Only() then leaves out Awake and OnEnable, which
            // may come earlier than Start.
            if (!done) GetObject()->AddChild("Late")->AddComponent<Probe>();
            done = true;
        }
        bool done = false;
    };
    Root().CreateRoot("S")->AddComponent<Spawner>();
    RunFrames(1);
    EXPECT_EQ(Only({"Start", "Update"}), std::vector<std::string>{});
    RunFrames(1);
    // The log was not cleared between the two frames, so this list covers both of them.
    EXPECT_EQ(Only({"Start", "Update"}), (std::vector<std::string>{"Late.Start", "Late.Update"}));
}

TEST_F(Lifecycle, DestroyStopsAtOnceAndFreesAtTheSafePointChildrenFirst) {
    struct Killer : engine::Component {
        void Update(float) override {
            if (victim) victim->Destroy();
            // The victim is freed later in the same frame, so the pointer must not survive into
            // another Update.
            victim = nullptr;
        }
        Object* victim = nullptr;
    };
    // Roots update in the order of creation, so K has to be made before V.
    Object* killer = Root().CreateRoot("K");
    Object* v = Root().CreateRoot("V");
    v->AddComponent<Probe>();
    v->AddChild("C")->AddComponent<Probe>();
    killer->AddComponent<Killer>()->victim = v;
    RunFrames(1);  // killer updates first and destroys V before V's Update
    // No Update appears for V or its child C: destruction stops the whole subtree at once, and the
    // child gets OnDestroy before its parent.
    EXPECT_EQ(Only({"Update", "OnDestroy"}), (std::vector<std::string>{"C.OnDestroy", "V.OnDestroy"}));
    // The lookup includes inactive objects, which rules out that V was merely hidden.
    EXPECT_EQ(m_engine->GetWorld().FindIncludingInactive("V"), nullptr);
    EXPECT_EQ(Root().Roots().size(), 1u);
}

TEST_F(Lifecycle, FindByNameAndPathAcrossScenes) {
    Object* canvas = Root().CreateRoot("Canvas");
    Object* window = canvas->AddChild("Window");
    Object* text = window->AddChild("WindowText");
    Object* hidden = canvas->AddChild("Hidden");
    hidden->SetActive(false);
    engine::Scene* other = m_engine->GetWorld().CreateScene("Other");
    Object* far = other->CreateRoot("Far")->AddChild("Deep");

    auto& w = m_engine->GetWorld();
    // A path given to an object starts at its children, without its own name. A path given to the
    // world starts with the root's name.
    EXPECT_EQ(canvas->Find("Window/WindowText"), text);
    EXPECT_EQ(canvas->Find("Window/Nope"), nullptr);
    EXPECT_EQ(w.Find("Canvas/Window/WindowText"), text);
    // A bare name is found at any depth, here two levels below the root, and in any of the scenes,
    // as "Deep" shows next.
    EXPECT_EQ(w.Find("WindowText"), text);
    EXPECT_EQ(w.Find("Deep"), far);
    EXPECT_EQ(w.Find("Hidden"), nullptr);  // inactive objects are not found by plain Find
    EXPECT_EQ(w.FindIncludingInactive("Hidden"), hidden);
    EXPECT_EQ(text->Path(), "Canvas/Window/WindowText");
}

TEST_F(Lifecycle, SiblingOrderIsDrawOrder) {
    Object* p = Root().CreateRoot("P");
    Object* a = p->AddChild("A");
    Object* b = p->AddChild("B");
    Object* c = p->AddChild("C");
    // The order goes from A, B, C to B, C, A.
    a->SetAsLastSibling();
    EXPECT_EQ(p->Child(0), b);
    EXPECT_EQ(p->Child(2), a);
    // Moving C to the front gives C, B, A, which the draw order below repeats after the parent P.
    c->SetSiblingIndex(0);
    EXPECT_EQ(c->SiblingIndex(), 0);
    std::vector<std::string> order;
    m_engine->GetWorld().VisitDrawOrder(
        [&](Object& o) {
            order.push_back(o.Name());
            return true;
        },
        nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"P", "C", "B", "A"}));
}

TEST_F(Lifecycle, ReparentKeepsWorldPositionMath) {
    Object* p = Root().CreateRoot("P");
    p->SetLocalPosition({100, 50});
    p->SetLocalRotation(90);
    Object* c = p->AddChild("C");
    c->SetLocalPosition({10, 0});
    engine::Vec2 w = c->WorldPosition();
    // A turn of 90 degrees takes the local (10, 0) to (0, 10); adding the parent's (100, 50) gives
    // (100, 60).
    EXPECT_NEAR(w.x, 100, 1e-3);
    EXPECT_NEAR(w.y, 60, 1e-3);
    // The world position is turned back through the parent: C's local position becomes (-50, 100),
    // which rotated is (-100, -50) and cancels the parent's offset.
    c->SetWorldPosition({0, 0});
    EXPECT_NEAR(c->WorldPosition().x, 0, 1e-3);
    EXPECT_NEAR(c->WorldPosition().y, 0, 1e-3);
}

}  // namespace
