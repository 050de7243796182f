// Registering component classes: a base must be known, and each class and each name is registered
// once; every mistake is reported by name.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/Registration.h"
#include "engine/Registry.h"

using engine::Registry;

namespace {

// Classes of these tests only; their names start with "RegistryTest".
struct Shared : engine::Component {
    int m_shared = 0;
    void Poke() { ++m_shared; }
};
// Derives from Shared in C++ as well, so pointers to Shared's members work on a Child too.
struct Child : Shared {
    int m_own = 0;
};
struct Other : engine::Component {};

// True if every word occurs somewhere in the message, in any order, so the tests pin the names but
// leave the wording free.
bool Mentions(const std::string& problem, std::initializer_list<const char*> words) {
    return std::all_of(words.begin(), words.end(), [&](const char* w) { return problem.find(w) != std::string::npos; });
}

TEST(Registry, ABaseLendsItsFieldsAndAnUnknownBaseIsAnErrorNamingIt) {
    // Get returns one registry for the whole process, so registrations and problems outlive a
    // test. The empty list and the count of one below hold only if nothing was reported earlier in
    // the process.
    Registry& r = Registry::Get();
    r.Register<Shared>("RegistryTestShared").Field("shared", &Shared::m_shared).Op("Poke", &Shared::Poke);
    // Base refers to the parent by its registered name, so Shared has to be registered first.
    r.Register<Child>("RegistryTestChild").Base("RegistryTestShared").Field("own", &Child::m_own);
    const engine::TypeInfo* child = r.Find("RegistryTestChild");
    ASSERT_TRUE(child);
    EXPECT_TRUE(child->FindField("shared") && child->FindField("own") && child->FindOp("Poke"));
    EXPECT_TRUE(r.Problems().empty());

    // The base name is misspelt on purpose; the message must name both the class and the base it
    // asked for.
    r.Register<Other>("RegistryTestOther").Base("RegistryTestSharde");
    ASSERT_EQ(r.Problems().size(), 1u);
    EXPECT_TRUE(Mentions(r.Problems()[0], {"'RegistryTestOther'", "'RegistryTestSharde'"})) << r.Problems()[0];
}

TEST(Registry, ASecondRegistrationIsReportedAndDropped) {
    struct Case {
        const char* what;
        void (*second)();
        std::initializer_list<const char*> words;
    } cases[] = {
        {"the same class and name again",
         [] { Registry::Get().Register<Shared>("RegistryTestShared").Field("x", &Shared::m_shared); },
         {"'RegistryTestShared'", "twice"}},
        {"the class under a second name",
         [] { Registry::Get().Register<Shared>("RegistryTestAlias"); },
         {"'RegistryTestShared'", "'RegistryTestAlias'"}},
        {"a second class under the name",
         [] { Registry::Get().Register<Other>("RegistryTestShared"); },
         {"two classes", "'RegistryTestShared'"}},
    };
    Registry& r = Registry::Get();
    r.Register<Shared>("RegistryTestShared").Field("shared", &Shared::m_shared);
    for (const Case& c : cases) {
        // Counting from here keeps the problems of earlier cases out of the check, which wants
        // exactly one new one.
        const size_t before = r.Problems().size();
        c.second();
        ASSERT_EQ(r.Problems().size(), before + 1) << c.what;
        EXPECT_TRUE(Mentions(r.Problems().back(), c.words)) << c.what << ": " << r.Problems().back();
        // The first registration stands as it was.
        const engine::TypeInfo* t = r.Find("RegistryTestShared");
        ASSERT_TRUE(t) << c.what;
        // The first case offers a field "x"; merging it into the entry would give two fields.
        EXPECT_EQ(t->fields.size(), 1u) << c.what;
        // The created object must still be a Shared, although the last case offered Other under
        // this name.
        EXPECT_TRUE(dynamic_cast<Shared*>(r.Create("RegistryTestShared").get())) << c.what;
    }
    EXPECT_FALSE(r.Find("RegistryTestAlias"));
}

TEST(Registry, EveryLayerRegistersWithoutProblemsAndOnlyOnce) {
    app::RegisterAllComponents();
    app::RegisterAllComponents();  // fixtures do this; the layer lists run once
    for (const std::string& p : Registry::Get().Problems()) ADD_FAILURE() << p;
    // An empty registry would have no problems either, so two known names prove that the
    // registration really ran.
    EXPECT_TRUE(Registry::Get().Find("GameMainScene") && Registry::Get().Find("QueScript"));
}

}  // namespace
