// Text layout: shaping, right-to-left order, per-character positions, wrapping, alignment and the
// choice of fonts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

TextSettings Box(float w = 0, float h = 0, float size = 20) {
    TextSettings s;
    s.fontSize = size;
    s.width = w;
    s.height = h;
    return s;
}

// The face drawing the glyph of the visible character that starts a cluster at x.
const LaidGlyph* GlyphAt(const TextLayout& l, float x) {
    const LaidGlyph* best = nullptr;
    for (const LaidGlyph& g : l.glyphs)
        if (!best || std::fabs(g.x - x) < std::fabs(best->x - x)) best = &g;
    return best;
}

}  // namespace

TEST(TextLayout, ArabicJoinsAndRunsRightToLeft) {
    // Lam + alef become one ligature glyph.
    TextLayout lig = LayoutText("لا", Box());
    EXPECT_LT(lig.glyphs.size(), 2u);
    // The middle beh of three takes another (joined) form than a beh alone.
    TextLayout alone = LayoutText("ب", Box());
    TextLayout three = LayoutText("ببب", Box());
    ASSERT_EQ(alone.glyphs.size(), 1u);
    ASSERT_EQ(three.glyphs.size(), 3u);
    EXPECT_NE(three.glyphs[1].glyph, alone.glyphs[0].glyph);
    // Reading order runs right to left: the first letter is rightmost.
    TextLayout word = LayoutText("العربية", Box());
    ASSERT_EQ(word.chars.size(), 7u);
    for (size_t i = 1; i < word.chars.size(); ++i) EXPECT_LT(word.chars[i].x, word.chars[i - 1].x) << "character " << i;
    EXPECT_EQ(word.glyphs[0].face->family, "Noto Sans Arabic");
}

TEST(TextLayout, MixedDirectionKeepsLatinRunsLeftToRight) {
    // "ab " then two Arabic letters then " cd": an LTR paragraph with one reversed run.
    std::string s = "ab \xD8\xA8\xD8\xAA cd";
    TextLayout l = LayoutText(s, Box());
    ASSERT_EQ(l.chars.size(), 8u);
    EXPECT_LT(l.chars[0].x, l.chars[1].x);
    EXPECT_GT(l.chars[3].x, l.chars[4].x);  // beh before teh in reading order, right of it
    EXPECT_LT(l.chars[4].x, l.chars[6].x);
    EXPECT_LT(l.chars[1].x, l.chars[4].x);
    EXPECT_LT(l.chars[6].x, l.chars[7].x);
}

TEST(TextLayout, PositionsIncreaseAndAddUpToTheWidth) {
    const char* cases[] = {
        "Hello, world", "Ελληνικά", "Русский язык",      "日本語のテキスト", "ภาษาไทย สวัสดี",
        "हिन्दी नमस्ते",   "አማርኛ ሰላም", "한국어 안녕하세요", "简体中文",         "Slovenščina Łódź",
    };
    for (const char* c : cases) {
        SCOPED_TRACE(c);
        TextLayout l = LayoutText(c, Box());
        ASSERT_EQ(l.chars.size(), CountCodePoints(c));
        ASSERT_EQ(l.LineCount(), 1);
        float sum = 0;
        for (size_t i = 0; i < l.chars.size(); ++i) {
            EXPECT_GE(l.chars[i].advance, 0);
            sum += l.chars[i].advance;
            if (i > 0) {
                EXPECT_GE(l.chars[i].x, l.chars[i - 1].x - 1e-3f) << "character " << i;
                EXPECT_NEAR(l.chars[i].x, l.chars[i - 1].x + l.chars[i - 1].advance, 0.05f) << "character " << i;
            }
        }
        EXPECT_NEAR(l.chars.back().x + l.chars.back().advance, l.width, 0.05f);
        EXPECT_NEAR(sum, l.width, 0.05f);
        EXPECT_GT(l.width, 0);
        for (const LaidGlyph& g : l.glyphs) EXPECT_NE(g.glyph, 0u) << "a missing glyph (tofu)";
    }
}

TEST(TextLayout, ThaiMarksSitOnTheirBase) {
    // Sara ii and mai ek above ng: the marks take no width of their own.
    TextLayout l = LayoutText("\xE0\xB8\x97\xE0\xB8\xB5\xE0\xB9\x88", Box());  // ที่
    ASSERT_EQ(l.chars.size(), 3u);
    EXPECT_GT(l.chars[0].advance, 0);
    EXPECT_EQ(l.chars[2].advance, 0);
    EXPECT_NEAR(l.width, l.chars[0].advance + l.chars[1].advance, 1e-3f);
}

TEST(TextLayout, MarkupTakesNoRoom) {
    TextLayout plain = LayoutText("ab", Box());
    TextLayout tagged = LayoutText("a<color=#ff0000>b</color>", Box());
    ASSERT_EQ(tagged.chars.size(), 25u);
    EXPECT_NEAR(plain.width, tagged.width, 1e-3f);
    for (int i = 1; i <= 15; ++i) {
        EXPECT_EQ(tagged.chars[i].advance, 0) << i;
        EXPECT_NEAR(tagged.chars[i].x, tagged.chars[16].x, 1e-3f) << i;
    }
    for (int i = 17; i < 25; ++i) EXPECT_NEAR(tagged.chars[i].x, tagged.width, 1e-3f) << i;
    // With rich text off the tags are text and take room.
    TextSettings off = Box();
    off.richText = false;
    EXPECT_GT(LayoutText("a<color=#ff0000>b</color>", off).width, plain.width * 4);
}

TEST(TextLayout, WrapsAtWordsAndNeverPastTheWidth) {
    TextSettings s = Box(0, 0, 20);
    float wordsTwo = LayoutText("aaa bbb", s).width;
    s.width = wordsTwo + 2;
    TextLayout l = LayoutText("aaa bbb ccc ddd", s);
    ASSERT_EQ(l.LineCount(), 2);
    EXPECT_EQ(l.lines[1].firstChar, 8);  // "ccc"
    EXPECT_EQ(l.chars[8].line, 1);
    EXPECT_NEAR(l.chars[8].x, 0, 1e-3f);
    EXPECT_GT(l.lines[1].top, l.lines[0].top);

    // A long paragraph: every line fits; a word longer than the line is cut between letters.
    const char* para = "The quick brown fox jumps over the lazy dog, Supercalifragilisticexpialidocious again.";
    for (float w : {40.0f, 90.0f, 150.0f, 300.0f}) {
        s.width = w;
        TextLayout p = LayoutText(para, s);
        EXPECT_GT(p.LineCount(), 1) << "width " << w;
        for (const LineInfo& li : p.lines) EXPECT_LE(li.width, w + 0.01f) << "width " << w;
        for (size_t i = 1; i < p.chars.size(); ++i) EXPECT_GE(p.chars[i].line, p.chars[i - 1].line);
    }
    s.wrap = false;
    EXPECT_EQ(LayoutText(para, s).LineCount(), 1);
}

TEST(TextLayout, JapaneseWrapsAnywhereButKeepsPunctuationOffTheLineStart) {
    TextSettings s = Box(0, 0, 20);
    s.language = "ja";
    float four = LayoutText("あいうえ", s).width;
    s.width = four + 1;
    TextLayout l = LayoutText("あいうえおかきくけこ", s);
    EXPECT_EQ(l.LineCount(), 3);
    EXPECT_EQ(l.lines[1].firstChar, 4);
    // "。" would start line 2: it stays at the end of line 1 with the character before it.
    TextLayout p = LayoutText("あいうえ。かきく", s);
    ASSERT_GE(p.LineCount(), 2);
    EXPECT_EQ(p.chars[4].line, p.chars[3].line);
    EXPECT_NE(p.chars[4].line, 0 == p.chars[3].line ? 0 : -1);
}

TEST(TextLayout, LineBreaksAndEmptyText) {
    TextLayout l = LayoutText("a\n\nb\n", Box());
    EXPECT_EQ(l.LineCount(), 4);
    EXPECT_EQ(l.chars[3].line, 2);
    TextLayout e = LayoutText("", Box());
    EXPECT_EQ(e.LineCount(), 1);
    EXPECT_TRUE(e.glyphs.empty());
    EXPECT_GT(e.height, 0);
}

TEST(TextLayout, AlignmentAndTruncation) {
    TextSettings s = Box(200, 100, 20);
    float w = LayoutText("abc", s).width;
    struct Case {
        TextAnchor a;
        float x;  // expected left edge
        int v;    // 0 top, 1 middle, 2 bottom
    } cases[] = {
        {TextAnchor::UpperLeft, 0, 0},        {TextAnchor::UpperCenter, (200 - w) / 2, 0},
        {TextAnchor::UpperRight, 200 - w, 0}, {TextAnchor::MiddleCenter, (200 - w) / 2, 1},
        {TextAnchor::LowerRight, 200 - w, 2},
    };
    for (const Case& c : cases) {
        s.alignment = c.a;
        TextLayout l = LayoutText("abc", s);
        SCOPED_TRACE(int(c.a));
        EXPECT_NEAR(l.chars[0].x, c.x, 0.01f);
        float h = l.lines[0].height;
        float top = c.v == 0 ? 0 : c.v == 1 ? (100 - h) / 2 : 100 - h;
        EXPECT_NEAR(l.lines[0].top, top, 0.01f);
    }
    // Lines past the box height are dropped; the first always stays.
    s.alignment = TextAnchor::UpperLeft;
    s.truncate = true;
    TextLayout t = LayoutText("1\n2\n3\n4\n5\n6\n7\n8", s);
    EXPECT_EQ(t.LineCount(), 8);
    int shown = 0;
    for (const LineInfo& li : t.lines) shown += li.shown;
    EXPECT_GT(shown, 1);
    EXPECT_LT(shown, 8);
    for (const LaidGlyph& g : t.glyphs) EXPECT_LT(g.line, shown);
    s.height = 1;
    EXPECT_EQ(LayoutText("1\n2", s).glyphs.size(), 1u);
    // Bigger text makes taller lines; spacing spreads them.
    TextLayout big = LayoutText("a<size=40>b</size>", Box());
    EXPECT_GT(big.lines[0].height, LayoutText("ab", Box()).lines[0].height * 1.5f);
    TextSettings spaced = Box();
    spaced.lineSpacing = 2;
    EXPECT_NEAR(LayoutText("a\nb", spaced).lines[1].top, 2 * LayoutText("a\nb", Box()).lines[1].top, 0.01f);
}

TEST(TextLayout, CjkFaceFollowsTheLanguage) {
    struct Case {
        const char* lang;
        const char* family;
    } cases[] = {
        {"ja", "Noto Sans CJK JP"},    {"", "Noto Sans CJK JP"},   {"zh-Hans", "Noto Sans CJK SC"},
        {"zh-CN", "Noto Sans CJK SC"}, {"zh", "Noto Sans CJK SC"}, {"zh-Hant", "Noto Sans CJK TC"},
        {"zh-TW", "Noto Sans CJK TC"}, {"ko", "Noto Sans CJK KR"}, {"ko-KR", "Noto Sans CJK KR"},
    };
    for (const Case& c : cases) {
        TextSettings s = Box();
        s.language = c.lang;
        TextLayout l = LayoutText("骨", s);
        ASSERT_EQ(l.glyphs.size(), 1u) << c.lang;
        EXPECT_EQ(l.glyphs[0].face->family, c.family) << c.lang;
    }
    // Same file, different faces: the regional forms differ.
    TextSettings ja = Box(), zh = Box();
    ja.language = "ja";
    zh.language = "zh-Hans";
    const LaidGlyph gj = LayoutText("骨", ja).glyphs[0], gz = LayoutText("骨", zh).glyphs[0];
    EXPECT_NE(gj.face->index, gz.face->index);
}

TEST(TextLayout, FallsBackForCharactersTheFontLacks) {
    // DejaVu Sans has Latin but no kana and no Ethiopic.
    TextSettings s = Box();
    s.font = "DejaVu Sans";
    TextLayout l = LayoutText("aあሰ", s);
    ASSERT_EQ(l.glyphs.size(), 3u);
    EXPECT_EQ(GlyphAt(l, l.chars[0].x)->face->family, "DejaVu Sans");
    EXPECT_EQ(GlyphAt(l, l.chars[1].x)->face->family, "Noto Sans CJK JP");
    EXPECT_EQ(GlyphAt(l, l.chars[2].x)->face->family, "Noto Sans Ethiopic");
    for (const LaidGlyph& g : l.glyphs) EXPECT_NE(g.glyph, 0u);
    // An unknown family gives the default sans.
    s.font = "No Such Family";
    TextLayout d = LayoutText("a", s);
    EXPECT_EQ(d.glyphs[0].face->family, FontLibrary::kDefaultFamily);
    // A symbol outside every chain still finds a font that has it.
    TextLayout sym = LayoutText("\xE2\x99\x9E", Box());  // chess knight
    ASSERT_EQ(sym.glyphs.size(), 1u);
    EXPECT_NE(sym.glyphs[0].glyph, 0u);
}

TEST(TextLayout, BoldAndItalicUseRealFacesWhereTheyExist) {
    TextLayout b = LayoutText("<b>a</b><i>a</i>a", Box());
    ASSERT_EQ(b.glyphs.size(), 3u);
    EXPECT_TRUE(b.glyphs[0].face->bold);
    EXPECT_FALSE(b.glyphs[0].bold);  // nothing synthetic
    EXPECT_TRUE(b.glyphs[1].face->italic);
    EXPECT_FALSE(b.glyphs[2].face->bold || b.glyphs[2].face->italic);
    // The Japanese font has no italic: it is slanted when drawn.
    TextLayout j = LayoutText("<i>あ</i>", Box());
    EXPECT_TRUE(j.glyphs[0].italic);
}
