// Rich-text markup: what is shown, with which style, and that broken markup stays as typed.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

struct Case {
    const char* source;
    const char* visible;
    // A character of the visible text and the style it must have ('-' = no check).
    int at;
    char bold, italic;
    float size;         // 0: plain size
    const char* color;  // nullptr: no tagged colour
};

const Case kCases[] = {
    {"plain", "plain", 0, 'n', 'n', 0, nullptr},
    {"<b>bold</b> x", "bold x", 0, 'y', 'n', 0, nullptr},
    {"<b>bold</b> x", "bold x", 5, 'n', 'n', 0, nullptr},
    {"<i>it</i>", "it", 1, 'n', 'y', 0, nullptr},
    {"<B>caps</B>", "caps", 0, 'y', 'n', 0, nullptr},
    {"<size=30>big</size>", "big", 2, 'n', 'n', 30, nullptr},
    {"<size=12.5>s</size>", "s", 0, 'n', 'n', 12.5f, nullptr},
    {"<color=#ff0000>red</color>", "red", 0, 'n', 'n', 0, "#FF0000FF"},
    {"<color=#00FF0080>half</color>", "half", 0, 'n', 'n', 0, "#00FF0080"},
    // Nested: the inner colour wins, the outer comes back after it closes.
    {"<color=#ff0000>a<color=#0000ff>b</color>c</color>", "abc", 1, 'n', 'n', 0, "#0000FFFF"},
    {"<color=#ff0000>a<color=#0000ff>b</color>c</color>", "abc", 2, 'n', 'n', 0, "#FF0000FF"},
    {"<b><i><size=20>x</size></i></b>", "x", 0, 'y', 'y', 20, nullptr},
    // Closers close the innermost tag of their kind, even out of order.
    {"<b><i>x</b>y</i>z", "xyz", 1, 'n', 'y', 0, nullptr},
    {"<b><i>x</b>y</i>z", "xyz", 2, 'n', 'n', 0, nullptr},
    // An unclosed tag runs to the end.
    {"<b>open", "open", 3, 'y', 'n', 0, nullptr},
    // Unknown, malformed and unmatched markup is shown as typed.
    {"<u>x</u>", "<u>x</u>", 0, 'n', 'n', 0, nullptr},
    {"</b>x", "</b>x", 0, 'n', 'n', 0, nullptr},
    {"a<b", "a<b", 2, 'n', 'n', 0, nullptr},
    {"a < b > c", "a < b > c", 0, 'n', 'n', 0, nullptr},
    {"<color=red>x</color>", "<color=red>x</color>", 0, 'n', 'n', 0, nullptr},
    {"<color=#12345>x", "<color=#12345>x", 0, 'n', 'n', 0, nullptr},
    {"<size=abc>x", "<size=abc>x", 0, 'n', 'n', 0, nullptr},
    {"<size=0>x", "<size=0>x", 0, 'n', 'n', 0, nullptr},
    {"<size=>x", "<size=>x", 0, 'n', 'n', 0, nullptr},
    {"<b=1>x", "<b=1>x", 0, 'n', 'n', 0, nullptr},
    {"<>x", "<>x", 0, 'n', 'n', 0, nullptr},
    {"<<b>x</b>", "<x", 1, 'y', 'n', 0, nullptr},
    {"<b>日本</b>語", "日本語", 2, 'n', 'n', 0, nullptr},
    {"<b>日本</b>語", "日本語", 1, 'y', 'n', 0, nullptr},
};

}  // namespace

TEST(RichText, TableOfMarkup) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string("source: ") + c.source + " at " + std::to_string(c.at));
        std::u32string src = DecodeUtf8(c.source);
        RichText rt = ParseRichText(src, true);
        EXPECT_EQ(EncodeUtf8(rt.visible), c.visible);
        ASSERT_LT(size_t(c.at), rt.visible.size());
        const TextStyle& st = rt.styles[rt.styleIndex[c.at]];
        EXPECT_EQ(st.bold, c.bold == 'y');
        EXPECT_EQ(st.italic, c.italic == 'y');
        EXPECT_FLOAT_EQ(st.size, c.size);
        EXPECT_EQ(st.hasColor, c.color != nullptr);
        if (c.color) { EXPECT_EQ(st.color.ToHex(), c.color); }
        // The source map and the visible map agree.
        ASSERT_EQ(rt.sourceIndex.size(), rt.visible.size());
        ASSERT_EQ(rt.visibleIndex.size(), src.size());
        for (size_t v = 0; v < rt.visible.size(); ++v) {
            EXPECT_EQ(src[rt.sourceIndex[v]], rt.visible[v]);
            EXPECT_EQ(rt.visibleIndex[rt.sourceIndex[v]], int(v));
        }
    }
}

TEST(RichText, DisabledShowsTagsAsText) {
    RichText rt = ParseRichText(DecodeUtf8("<b>x</b>"), false);
    EXPECT_EQ(EncodeUtf8(rt.visible), "<b>x</b>");
    for (uint16_t s : rt.styleIndex) EXPECT_EQ(s, 0);
}

TEST(RichText, ManyDistinctStylesDoNotOverflow) {
    std::string s;
    for (int i = 1; i < 70000; ++i) {
        char tag[32];
        std::snprintf(tag, sizeof tag, "<size=%d.%02d>x", i / 100, i % 100);
        s += tag;
    }
    RichText rt = ParseRichText(DecodeUtf8(s), true);
    EXPECT_EQ(rt.visible.size(), 69999u);
    EXPECT_LE(rt.styles.size(), 0x10000u);
    for (uint16_t st : rt.styleIndex) ASSERT_LT(st, rt.styles.size());
}

TEST(RichText, TextFullOfBracketsStaysFast) {
    // Each '<' without a '>' must not rescan the rest of the text.
    std::u32string s(200000, U'<');
    RichText rt = ParseRichText(s, true);
    EXPECT_EQ(rt.visible.size(), s.size());
    std::u32string t;
    for (int i = 0; i < 50000; ++i) t += U"<x";
    t += U">";
    EXPECT_EQ(ParseRichText(t, true).visible.size(), t.size());
}

TEST(Utf8, BadBytesBecomeReplacementCharacters) {
    const std::string cases[] = {std::string("\xC3", 1),
                                 "\xE3\x81",
                                 "\xFF",
                                 "\xC0\xAF",
                                 "\xED\xA0\x80",
                                 "a\x80"
                                 "b"};
    for (const std::string& c : cases) {
        std::u32string d = DecodeUtf8(c);
        EXPECT_FALSE(d.empty()) << "bytes: " << c.size();
        EXPECT_NE(d.find(U'\uFFFD'), std::u32string::npos) << "bytes: " << c.size();
        EXPECT_EQ(CountCodePoints(c), d.size());
    }
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("añ日𝄞")), "añ日𝄞");
}
