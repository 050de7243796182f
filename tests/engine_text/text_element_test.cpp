// The Text element in the engine: registration, the layout cache, positions from the pivot, drawn
// pixels, and the gallery template with every language (saved as text_gallery.png).
#include <gtest/gtest.h>

#include <set>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RubyAnchor.h"
#include "engine/text/Text.h"
#include "engine/ui/RuledLines.h"

using namespace engine;

namespace {

// Gives each test a new engine and an empty scene. MakeText adds labels to that scene, a test runs
// frames or asks a label for its layout, and Count reads the drawn frame back as two pixel totals.
class TextElement : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterEngineComponents();
        EngineOptions o;
        o.assetDir = std::string(LOCKBOX_SOURCE_DIR) + "/assets/";
        engine = std::make_unique<Engine>(o);
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests use
        // engine and scene without checking them.
        ASSERT_TRUE(engine->Ok());
        scene = engine->GetWorld().CreateScene("Test");
    }
    Text* MakeText(const std::string& s, Vec2 size = {300, 60}) {
        Object* o = scene->AddRoot(std::make_unique<Object>("Label"));
        o->SetSize(size);
        Text* t = o->AddComponent<Text>();
        t->SetText(s);
        t->m_fontSize = 24;
        return t;
    }
    // Pixels of the frame that are not the black background, and how many of them are red.
    void Count(int& lit, int& red) {
        std::vector<uint32_t> px;
        // ASSERT leaves only this function, and works only in a void one, so the totals go out
        // through references. On failure they keep the caller's values.
        ASSERT_TRUE(engine->GetRenderer()->ReadPixels(px));
        lit = red = 0;
        for (uint32_t p : px) {
            int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
            // White text (255, 255, 255) counts as lit but not as red, while pure red (255, 0, 0)
            // counts as both. A faint edge pixel of (20, 20, 20) sums to exactly 60 and is left
            // out.
            if (r + g + b > 60) ++lit;
            if (r > 150 && g < 60 && b < 60) ++red;
        }
    }
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(TextElement, RegisteredWithItsFields) {
    const TypeInfo* info = Registry::Get().Find("Text");
    ASSERT_NE(info, nullptr);
    for (const char* f : {"text", "font", "fontSize", "fontStyle", "color", "alignment", "lineSpacing",
                          "horizontalOverflow", "verticalOverflow", "richText", "language", "raycastTarget"})
        EXPECT_NE(info->FindField(f), nullptr) << f;
    Text* t = MakeText("hello <b>you</b>");
    EXPECT_EQ(t->DisplayText(), "hello <b>you</b>");
    t->SetText("other");
    EXPECT_EQ(t->GetText(), "other");
}

// LayoutCount is a running total, so the steps build on each other: five unchanged frames give 1,
// then new text, a new box and a new font size bring it to 2, 3 and 4.
TEST_F(TextElement, LayoutIsRedoneOnlyWhenSomethingChanged) {
    Text* t = MakeText("Some text to lay out");
    for (int i = 0; i < 5; ++i) engine->Frame();
    EXPECT_EQ(t->LayoutCount(), 1);
    t->SetText("Some other text");
    engine->Frame();
    EXPECT_EQ(t->LayoutCount(), 2);
    t->GetObject()->SetSize({100, 60});
    engine->Frame();
    EXPECT_EQ(t->LayoutCount(), 3);
    // The size is written straight to the field without a setter, so the element has to notice the
    // change by itself in the next frame.
    t->m_fontSize = 30;
    engine->Frame();
    EXPECT_EQ(t->LayoutCount(), 4);
    // Moving, colouring and fading are not layout changes.
    t->GetObject()->SetLocalPosition({10, 10});
    t->SetColor({1, 0, 0, 0.5f});
    engine->Frame();
    EXPECT_EQ(t->LayoutCount(), 4);
}

TEST_F(TextElement, CharacterPositionsAreFromThePivot) {
    Text* t = MakeText("abc");
    t->GetObject()->SetPivot({0.5f, 0.5f});
    // No frame has run yet: CharacterInfo has to produce the layout on demand.
    std::vector<CharInfo> c = t->CharacterInfo();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].x, -150, 1e-3f);  // left-aligned in a 300-wide box centred on its pivot
    t->m_alignment = TextAnchor::UpperCenter;
    c = t->CharacterInfo();
    // Centred text has its edges at equal distances from the pivot. A 40 wide text would run from
    // -20 to 20, and the two edges add up to 0.
    EXPECT_NEAR(c[0].x + c[2].x + c[2].advance, 0, 0.01f);
    EXPECT_GT(t->PreferredWidth(), 0);
    EXPECT_NEAR(t->PreferredWidth(), c[2].x + c[2].advance - c[0].x, 0.01f);
}

TEST_F(TextElement, DrawsTintedGlyphsAndRichColours) {
    Text* t = MakeText("Hello");
    t->SetColor(Color::White());
    engine->Frame();
    int lit = 0, red = 0;
    Count(lit, red);
    EXPECT_GT(lit, 100);
    EXPECT_EQ(red, 0);
    t->SetText("He<color=#FF0000>llo</color>");
    engine->Frame();
    Count(lit, red);
    EXPECT_GT(red, 30);
    // A transparent element draws nothing, tagged colours included.
    t->SetAlpha(0);
    engine->Frame();
    Count(lit, red);
    EXPECT_EQ(lit, 0);
    // Broken markup never stops drawing.
    t->SetAlpha(1);
    t->SetText("<color=#zz>x</b><size=99999>y<<<>>>");
    engine->Frame();
    Count(lit, red);
    EXPECT_GT(lit, 50);
}

TEST_F(TextElement, RuledLinesLieUnderTheLinesOfATextWithTheSameSettings) {
    struct Case {
        float size, spacing;
        const char* font;
    } cases[] = {{24, 1.15f, ""}, {18, 1.0f, ""}, {30, 1.6f, "Noto Serif"}};
    for (const Case& c : cases) {
        Text* t = MakeText("one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine\nten", {300, 200});
        t->m_fontSize = c.size;
        t->m_lineSpacing = c.spacing;
        t->m_font = c.font;
        // Lines past the 200 high box stay in the layout this way, so it can hold a line beyond
        // the last rule for the check below.
        t->m_verticalOverflow = VerticalWrapMode::Overflow;
        auto* rules = t->GetObject()->AddComponent<RuledLines>();
        rules->m_fontSize = c.size;
        rules->m_lineSpacing = c.spacing;
        rules->m_font = c.font;
        const auto& lines = t->Layout().lines;
        const auto& offsets = rules->RuleOffsets();
        ASSERT_FALSE(offsets.empty()) << c.size;
        for (size_t i = 0; i < offsets.size(); ++i) {
            ASSERT_LT(i, lines.size());
            // Rule i lies at the bottom of line i: a line with top 30 and height 30 has its rule
            // at 60.
            EXPECT_FLOAT_EQ(offsets[i], lines[i].top + lines[i].height) << "size " << c.size << ", line " << i;
        }
        // Rules stop at the bottom edge: the next line would end below it.
        EXPECT_LE(offsets.back(), 200.0f);
        if (offsets.size() < lines.size()) EXPECT_GT(lines[offsets.size()].top + lines[offsets.size()].height, 200.0f);
        t->GetObject()->Destroy();
    }
}

TEST_F(TextElement, GalleryShowsEveryLanguageWithoutMissingGlyphs) {
    auto op = engine->GetAssets().Instantiate("gallery_text");
    // Loading goes on over several frames. The limit of 100 makes a stalled load fail at the check
    // below instead of looping forever.
    for (int i = 0; i < 100 && !op->IsDone(); ++i) engine->Frame();
    ASSERT_TRUE(op->Succeeded()) << op->Error();
    for (int i = 0; i < 3; ++i) engine->Frame();
    Object* root = op->Result();
    int languages = 0;
    std::set<std::string> families;
    for (auto& child : root->Children()) {
        Text* t = child->GetComponent<Text>();
        if (!t) continue;
        if (child->Name().rfind("Lang", 0) == 0) ++languages;
        const TextLayout& l = t->Layout();
        for (const LaidGlyph& g : l.glyphs) {
            EXPECT_NE(g.glyph, 0u) << child->Name() << ": a missing glyph in " << t->GetText();
            families.insert(g.face->family);
        }
        // Everything fits the portrait screen.
        Vec2 p = child->LocalPosition();
        // 270 is half the screen's width of 540, with x = 0 in the middle: a label centred at x =
        // 100 may be 340 wide.
        EXPECT_LE(std::abs(p.x) + t->PreferredWidth() / 2, 270) << child->Name();
        EXPECT_LE(std::abs(p.y), 480) << child->Name();
    }
    EXPECT_EQ(languages, 42);
    for (const char* f :
         {"Noto Sans", "Noto Sans Arabic", "Noto Sans Thai", "Noto Sans Devanagari", "Noto Sans Ethiopic",
          "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans CJK TC"})
        EXPECT_TRUE(families.count(f)) << f;
    // The reading sits centred over its two base characters, just above them.
    Object* reading = root->Find("RubyReading");
    Text* base = root->Find("RubyBase")->GetComponent<Text>();
    ASSERT_TRUE(reading && base);
    std::vector<CharInfo> c = base->CharacterInfo();
    // Character positions are relative to the pivot, so the object's own x is added. With the
    // object at 10, character 17 at 40 and character 18 at 60 with an advance of 20, the centre is
    // 10 + (40 + 80) / 2 = 70.
    float centre = base->GetObject()->LocalPosition().x + (c[17].x + c[18].x + c[18].advance) / 2;
    EXPECT_NEAR(reading->LocalPosition().x, centre, 0.5f);
    EXPECT_GT(reading->LocalPosition().y, base->GetObject()->LocalPosition().y);
    EXPECT_TRUE(engine->GetRenderer()->SavePNG("text_gallery.png"));
}

TEST_F(TextElement, FullAtlasStartsAgainAndKeepsDrawing) {
    // 300 different ideographs at 200 px fill the atlas's pages several times over.
    std::string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 300; ++c) {
        // These code points need three UTF-8 bytes: 0x4E00 becomes E4 B8 80.
        many += char(0xE0 | (c >> 12));
        many += char(0x80 | ((c >> 6) & 0x3F));
        many += char(0x80 | (c & 0x3F));
    }
    Text* t = MakeText(many, {540, 960});
    t->m_fontSize = 200;
    t->m_horizontalOverflow = HorizontalWrapMode::Overflow;
    t->m_verticalOverflow = VerticalWrapMode::Overflow;
    engine->Frame();
    // Its Latin letters at 24 px are first needed after the ideographs have gone through the
    // atlas.
    Text* small = MakeText("still here", {300, 60});
    small->m_fontSize = 24;
    for (int i = 0; i < 3; ++i) engine->Frame();
    int lit = 0, red = 0;
    Count(lit, red);
    EXPECT_GT(lit, 100);
}
