// The ruby typewriter: wrapping with punctuation kept, rubies over their bases, tags reopened on
// every row, taps that hurry or scroll, and the empty text. Widths come from the engine's own
// layout, so the cases hold whatever the installed fonts measure.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "script/QueText.h"

namespace {

constexpr float kWidth = 200;
constexpr float kSize = 20;
constexpr float kRubySize = 10;
constexpr float kStep = 0.051f;  // a little more than one character's time

class QueTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::EngineOptions o;
        o.render = false;
        o.assetDir = std::string(LOCKBOX_SOURCE_DIR) + "/assets";
        e = std::make_unique<engine::Engine>(o);
        scene = e->GetWorld().CreateScene("Test");
    }
    void Build(int lines) {
        engine::Object* root = scene->CreateRoot("WindowText");
        view = root->AddComponent<QueText>();
        for (int i = 0; i < lines; ++i) {
            view->m_rubyText.push_back(MakeLine(root, "Ruby" + std::to_string(i), kRubySize, 24 - 50.0f * i));
            view->m_mainText.push_back(MakeLine(root, "Line" + std::to_string(i), kSize, -50.0f * i));
        }
    }
    engine::Text* MakeLine(engine::Object* parent, const std::string& name, float size, float y) {
        engine::Object* o = parent->AddChild(name);
        o->SetSize({kWidth, size * 1.5f});
        o->SetLocalPosition({0, y});
        auto* t = o->AddComponent<engine::Text>();
        t->m_fontSize = size;
        t->m_horizontalOverflow = engine::HorizontalWrapMode::Overflow;
        t->m_language = "ja";
        return t;
    }
    static engine::TextLayout Measure(const std::string& s, float size) {
        engine::TextSettings st;
        st.fontSize = size;
        st.wrap = false;
        st.language = "ja";
        return engine::LayoutText(s, st);
    }
    // How many characters of s fit in the window width, as the wrap counts them.
    static int Fit(const std::string& s) {
        auto chars = Measure(s, kSize).chars;
        int k = 0;
        while (k < int(chars.size()) && chars[size_t(k)].x + chars[size_t(k)].advance <= kWidth) ++k;
        return k;
    }
    static std::string Repeat(const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    }
    static std::string Cut(const std::string& s, size_t from, size_t n = std::u32string::npos) {
        return engine::EncodeUtf8(engine::DecodeUtf8(s).substr(from, n));
    }
    std::string Main(int i) const { return view->m_mainText[size_t(i)]->GetText(); }
    std::string Ruby(int i) const { return view->m_rubyText[size_t(i)]->GetText(); }
    void TypeAll(int maxSteps = 2000) {
        for (int i = 0; i < maxSteps && !view->IsEnd() && view->m_writeLine < int(view->m_mainText.size()); ++i)
            view->Step(kStep);
    }

    std::unique_ptr<engine::Engine> e;
    engine::Scene* scene = nullptr;
    QueText* view = nullptr;
};

TEST_F(QueTextTest, LongLineWrapsStopsWhenTheWindowIsFullAndScrollsOneLinePerTap) {
    Build(3);
    const std::string kana = "あいうえおかきくけこさしすせそ";
    const std::string text = Repeat(kana, 4);  // 60 characters
    const int fit = Fit(text);
    ASSERT_GT(fit, 3);
    view->SetText(text);
    const int rows = (60 + fit - 1) / fit;
    ASSERT_EQ(view->DisplayLineCount(), rows);
    ASSERT_GE(rows, 5) << "fit " << fit;
    for (int d = 0; d + 1 < rows; ++d) EXPECT_EQ(view->DisplayLine(d), Cut(text, size_t(d * fit), size_t(fit))) << d;

    TypeAll();
    EXPECT_EQ(view->m_writeLine, 3);
    EXPECT_EQ(view->m_drawLine, 3);
    EXPECT_FALSE(view->IsEnd());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Main(i), view->DisplayLine(i)) << i;
    view->Step(1.0f);  // typing waits for the tap
    EXPECT_EQ(Main(2), view->DisplayLine(2));

    EXPECT_FALSE(view->OnClick());
    EXPECT_EQ(Main(0), view->DisplayLine(1));
    EXPECT_EQ(Main(1), view->DisplayLine(2));
    EXPECT_EQ(Main(2), "");
    view->Step(kStep);  // the next row from its first character, at normal speed
    EXPECT_EQ(Main(2), Cut(view->DisplayLine(3), 0, 1));

    while (!view->IsEnd()) {
        TypeAll();
        if (!view->IsEnd()) { EXPECT_FALSE(view->OnClick()); }
    }
    EXPECT_EQ(Main(2), view->DisplayLine(rows - 1));
    EXPECT_TRUE(view->OnClick());
}

TEST_F(QueTextTest, PunctuationThatWouldBeginARowStaysAtTheEndOfThePreviousOne) {
    Build(3);
    const std::string base = Repeat("あ", 30);
    const int fit = Fit(base);
    for (const std::string mark : {"。", "、", "，", ","}) {
        const std::string head = Repeat("あ", fit);
        auto chars = Measure(head + mark, kSize).chars;
        if (chars.back().x + chars.back().advance <= kWidth) continue;  // a narrow mark that still fits
        view->SetText(head + mark + "いう");
        ASSERT_EQ(view->DisplayLineCount(), 2) << mark;
        EXPECT_EQ(view->DisplayLine(0), head + mark) << mark;
        EXPECT_EQ(view->DisplayLine(1), "いう") << mark;
        // At the very end the mark leaves no empty row behind.
        view->SetText(head + mark);
        EXPECT_EQ(view->DisplayLineCount(), 1) << mark;
    }
}

TEST_F(QueTextTest, JapaneseRowsNeitherStartWithSmallKanaOrClosingMarksNorEndWithAnOpeningBracket) {
    Build(3);
    // tail: what follows a run of あ; at: its character that overflows the first row; the row
    // then ends after 'keep' characters of the tail (the rest moves down with what may not start a row).
    struct Case {
        const char* tail;
        int at, keep;
    } cases[] = {
        {"ちゃいう", 1, 0},    // small kana
        {"カーいう", 1, 0},    // prolonged sound mark
        {"る」いう", 1, 0},    // closing bracket
        {"だ！いう", 1, 0},    // sentence punctuation
        {"「いう」", 1, 0},    // an opening bracket does not end a row
        {"た。」いう", 1, 0},  // the full stop stays only when what follows it may begin a row
        {"……いう", 1, 0},      // an ellipsis is not split
        {"たいう", 1, 1},      // an ordinary break
    };
    for (const Case& c : cases) {
        const std::string tail = c.tail;
        int n = 0;
        while (n < 60 && Fit(Repeat("あ", n) + tail) != n + c.at) ++n;
        ASSERT_EQ(Fit(Repeat("あ", n) + tail), n + c.at) << tail << ": the overflow does not land on its mark";
        view->SetText(Repeat("あ", n) + tail);
        ASSERT_GE(view->DisplayLineCount(), 2) << tail;
        EXPECT_EQ(view->DisplayLine(0), Repeat("あ", n) + Cut(tail, 0, size_t(c.keep))) << tail;
        EXPECT_EQ(view->DisplayLine(1), Cut(tail, size_t(c.keep))) << tail;
    }
    // A reading's base moves down with the small kana after it, and its reading with it.
    int n = 0;
    while (n < 60 && Fit(Repeat("あ", n) + "帰ってる") != n + 1) ++n;
    view->SetText(Repeat("あ", n) + "<ruby=かえ>帰</ruby>ってる");
    ASSERT_EQ(view->DisplayLineCount(), 2);
    EXPECT_EQ(view->DisplayLine(1), "帰ってる");
    ASSERT_EQ(view->m_rubyData.size(), 1u);
    EXPECT_EQ(view->m_rubyData[0].line, 1);
    EXPECT_EQ(view->m_rubyData[0].start, 0);
}

TEST_F(QueTextTest, TextWrittenWithSpacesBreaksBetweenWords) {
    Build(3);
    std::string text;
    for (int i = 0; i < 40; ++i) text += "word" + std::to_string(i) + " ";
    view->SetText(text);
    ASSERT_GT(view->DisplayLineCount(), 1);
    for (int i = 0; i + 1 < view->DisplayLineCount(); ++i) {
        const std::string row = view->DisplayLine(i);
        ASSERT_FALSE(row.empty());
        EXPECT_EQ(row.back(), ' ') << "row " << i << " ends inside a word: " << row;
    }
    // A word longer than the row still breaks inside it rather than overflowing.
    view->SetText(Repeat("x", 200));
    EXPECT_GT(view->DisplayLineCount(), 1);
}

TEST_F(QueTextTest, RubyIsCentredOverItsBaseAndShownWhenTheBaseIsTyped) {
    Build(3);
    view->SetText("これは<ruby=かんじよみ>漢字</ruby>です");
    ASSERT_EQ(view->DisplayLineCount(), 1);
    EXPECT_EQ(view->DisplayLine(0), "これは漢字です");
    ASSERT_EQ(view->m_rubyData.size(), 1u);
    EXPECT_EQ(view->m_rubyData[0].start, 3);
    EXPECT_EQ(view->m_rubyData[0].end, 5);

    for (int typed = 1; typed <= 4; ++typed) {
        view->Step(kStep);
        EXPECT_EQ(Ruby(0), "") << typed;
    }
    view->Step(kStep);  // the second base character
    EXPECT_EQ(Main(0), "これは漢字");
    const std::string ruby = Ruby(0);
    ASSERT_NE(ruby.find("かんじよみ"), std::string::npos) << ruby;
    EXPECT_EQ(ruby.find_first_not_of(' '), ruby.find("かんじよみ"));

    // The reading's centre stands over the base's centre, to within one space of the ruby font.
    auto base = Measure("これは漢字です", kSize).chars;
    const float baseCentre = (base[3].x + base[5].x) / 2;
    auto read = Measure(ruby, kRubySize).chars;
    const size_t first = ruby.find_first_not_of(' ');
    const float readCentre = (read[first].x + read.back().x + read.back().advance) / 2;
    EXPECT_LE(std::fabs(readCentre - baseCentre), view->m_rubyData[0].spaceWidth) << readCentre << " " << baseCentre;
    EXPECT_GT(view->m_rubySpaceWidth, 0);
}

TEST_F(QueTextTest, TwoRubiesOnALineAreSpacedApartAndAnUnclosedRubyRunsToTheLineEnd) {
    Build(3);
    view->SetText("<ruby=き>木</ruby>と<ruby=もり>森</ruby>\n<ruby=そら>空と海");
    ASSERT_EQ(view->m_rubyData.size(), 3u);
    EXPECT_EQ(view->DisplayLine(1), "空と海");
    EXPECT_EQ(view->m_rubyData[2].line, 1);
    EXPECT_EQ(view->m_rubyData[2].end, 3);
    TypeAll();
    const std::string r0 = Ruby(0);
    EXPECT_LT(r0.find("き"), r0.find("もり")) << r0;
    EXPECT_NE(r0.find(' ', r0.find("き")), std::string::npos) << "spaces between the readings: " << r0;
    EXPECT_NE(Ruby(1).find("そら"), std::string::npos);
}

TEST_F(QueTextTest, RubyCutByAWrapStaysWhereItsBaseStartsAndEndsAtTheEdge) {
    Build(3);
    const int fit = Fit(Repeat("あ", 30));
    const std::string head = Repeat("あ", fit - 1);
    view->SetText(head + "<ruby=よみよみ>漢字語</ruby>いう");
    ASSERT_EQ(view->DisplayLineCount(), 2);
    EXPECT_EQ(view->DisplayLine(0), head + "漢");
    ASSERT_EQ(view->m_rubyData.size(), 1u);
    const QueText::RubyData& r = view->m_rubyData[0];
    EXPECT_EQ(r.line, 0);
    auto chars = Measure(head + "漢字語", kSize).chars;
    const float sx = chars[size_t(fit - 1)].x;
    const float h = kWidth - sx;
    const float w = Measure("よみよみ", kRubySize).width;
    EXPECT_NEAR(r.startX, sx + h / 2 - w / 2, 0.5f);
    TypeAll();
    EXPECT_NE(Ruby(0).find("よみよみ"), std::string::npos);
    EXPECT_EQ(Ruby(1), "");
}

TEST_F(QueTextTest, TagsAreReopenedOnEveryRowAndClosedInnermostFirstWhileTyping) {
    Build(3);
    const int fit = Fit(Repeat("あ", 30));
    const std::string body = Repeat("あ", fit * 2 + 2);
    view->SetText("<b><color=#ff0000>" + body + "</color></b>");
    ASSERT_EQ(view->DisplayLineCount(), 3);
    for (int d = 0; d < 3; ++d) {
        const std::string line = view->DisplayLine(d);
        EXPECT_EQ(line.rfind("<b><color=#ff0000>", 0), 0u) << d << ": " << line;
        EXPECT_EQ(line.size() - line.rfind("</color></b>"), std::string("</color></b>").size()) << d << ": " << line;
    }
    view->Step(kStep);
    EXPECT_EQ(Main(0), "<b><color=#ff0000>あ</color></b>");
    TypeAll();
    EXPECT_EQ(Main(1), view->DisplayLine(1));

    // A colour opened on one row and closed two rows later.
    view->SetText("<color=#00ff00>" + Repeat("い", fit * 2 + 1) + "</color>う");
    ASSERT_EQ(view->DisplayLineCount(), 3);
    EXPECT_EQ(view->DisplayLine(1), "<color=#00ff00>" + Repeat("い", fit) + "</color>");
    EXPECT_EQ(view->DisplayLine(2), "<color=#00ff00>い</color>う");
}

TEST_F(QueTextTest, RubyOnARowThatBeginsWithAReopenedTagWaitsForItsBase) {
    Build(3);
    const int fit = Fit(Repeat("あ", 30));
    view->SetText("<color=#ff0000>" + Repeat("あ", fit) + "い<ruby=かん>漢</ruby></color>");
    ASSERT_EQ(view->DisplayLineCount(), 2);
    TypeAll(fit + 1);  // the first row, and with its completion "い" of the second
    ASSERT_EQ(view->m_drawLine, 1);
    EXPECT_EQ(Main(1), "<color=#ff0000>い</color>");
    EXPECT_EQ(Ruby(1), "");
    view->Step(kStep);
    EXPECT_NE(Ruby(1).find("かん"), std::string::npos);
}

TEST_F(QueTextTest, TapWhileTypingShowsTheRestOfTheWindowInTheNextStep) {
    Build(2);
    view->SetText("一行目\n二行目\n三行目");
    view->Step(kStep);
    EXPECT_EQ(Main(0), "一");
    EXPECT_FALSE(view->OnClick());
    EXPECT_EQ(Main(0), "一");
    view->Step(1 / 60.0f);
    EXPECT_EQ(Main(0), "一行目");
    EXPECT_EQ(Main(1), "二行目");
    EXPECT_FALSE(view->IsEnd());
    EXPECT_FALSE(view->OnClick());  // scrolls
    EXPECT_EQ(Main(0), "二行目");
    EXPECT_EQ(Main(1), "");
    view->Step(kStep);
    EXPECT_EQ(Main(1), "三");  // normal speed again after the scroll
    EXPECT_FALSE(view->OnClick());
    view->Step(1 / 60.0f);
    EXPECT_TRUE(view->IsEnd());
    EXPECT_TRUE(view->OnClick());
}

TEST_F(QueTextTest, EmptyTextClearsEveryElementAndCountsAsShownAfterOneCharacterTime) {
    Build(3);
    view->SetText("<ruby=よ>字</ruby>です");
    TypeAll();
    ASSERT_NE(Ruby(0), "");
    view->SetText("");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Main(i), "");
        EXPECT_EQ(Ruby(i), "");
    }
    EXPECT_EQ(view->DisplayLineCount(), 1);
    EXPECT_FALSE(view->IsEnd());
    view->Step(0.03f);
    EXPECT_FALSE(view->IsEnd());
    view->Step(0.03f);
    EXPECT_TRUE(view->IsEnd());
}

TEST_F(QueTextTest, BrokenMarkupDegradesToTypedText) {
    Build(3);
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"a<ruby=b", "a<ruby=b"},  // no ">": left as written
        {"x</b>y", "x</b>y"},      // a closer with nothing open is typed
        {"1 < 2", "1 < 2"},        // "<" without ">"
    };
    for (const Case& c : cases) {
        view->SetText(c.text);
        TypeAll();
        EXPECT_TRUE(view->IsEnd()) << c.text;
        EXPECT_EQ(Main(0), c.shown) << c.text;
    }
}

TEST(QueTextEndTag, ClosingTagOfARichTag) {
    struct Case {
        const char* open;
        const char* close;
    } cases[] = {{"<color=#ff0000>", "</color>"}, {"<b>", "</b>"}, {"<size=30>", "</size>"}, {"<i>", "</i>"}};
    for (const Case& c : cases) EXPECT_EQ(QueText::GetRichEndString(c.open), c.close) << c.open;
}

}  // namespace
