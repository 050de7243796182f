#include "script/QueText.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {
constexpr std::u32string_view kRubyOpen = U"<ruby=";
constexpr std::u32string_view kRubyClose = U"</ruby>";

// Per-character cursor positions of one unwrapped, left-aligned line in an element's settings,
// from the line's left edge. Index n (one past the last character) is the end of the line.
struct LineMeasure {
    std::vector<engine::CharInfo> chars;
    int Count() const { return int(chars.size()); }
    float X(int i) const {
        if (chars.empty()) return 0;
        if (i >= Count()) return chars.back().x + chars.back().advance;
        return chars[size_t(std::max(i, 0))].x;
    }
    float Advance(int i) const { return i >= 0 && i < Count() ? chars[size_t(i)].advance : 0; }
    float Width() const { return chars.empty() ? 0 : X(Count()) - chars.front().x; }
};

LineMeasure Measure(const engine::Text* element, std::u32string_view line) {
    LineMeasure m;
    if (!element) return m;
    engine::TextSettings s = element->Settings();
    // The wrap is ours: measure the line as one row.
    s.wrap = false;
    s.truncate = false;
    s.alignment = engine::TextAnchor::UpperLeft;
    m.chars = engine::LayoutText(engine::EncodeUtf8(line), s).chars;
    if (m.chars.size() > line.size()) m.chars.resize(line.size());
    return m;
}

// A letter of a word in a language written with spaces (CJK text breaks anywhere).
bool InWord(char32_t c) { return c != U' ' && c != U'\t' && c < 0x2E80; }

// Punctuation that stays at the end of the line it would otherwise begin, even past the edge.
bool KeepsWithLine(char32_t c) { return c == U'。' || c == U'、' || c == U'，' || c == U','; }

// Japanese line breaking: what may not begin a line (small kana, the prolonged sound mark,
// iteration marks, closing brackets, sentence punctuation) and what may not end one (opening
// brackets).
bool NoLineStart(char32_t c) {
    static constexpr std::u32string_view kChars =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶｧｨｩｪｫｬｭｮｯーｰゝゞヽヾ々〻"
        U"）〕］｝〉》」』】〙〗〟’”｠»)]}"
        U"。、，．・：；？！‼⁇⁈⁉,.:;?!";
    return (c >= 0x31F0 && c <= 0x31FF) || kChars.find(c) != std::u32string_view::npos;
}
bool NoLineEnd(char32_t c) {
    static constexpr std::u32string_view kChars = U"（〔［｛〈《「『【〘〖〝‘“｟«([{";
    return kChars.find(c) != std::u32string_view::npos;
}
// Pairs a break may not split: "……", "‥‥", "――".
bool Inseparable(char32_t a, char32_t b) { return a == b && (a == U'…' || a == U'‥' || a == U'―'); }
bool BadBreak(const std::u32string& L, int b) {
    return NoLineStart(L[size_t(b)]) || NoLineEnd(L[size_t(b - 1)]) || Inseparable(L[size_t(b - 1)], L[size_t(b)]);
}

// Where the row that character k overflows is closed (the row is lineStart .. result - 1).
int BreakAt(const std::u32string& L, int lineStart, int k) {
    const int n = int(L.size());
    if (k >= n) return k;
    // The punctuation mark is kept on the row, unless what follows it may not begin a row either.
    if (KeepsWithLine(L[size_t(k)]) && (k + 1 >= n || !NoLineStart(L[size_t(k) + 1]))) return k + 1;
    if (InWord(L[size_t(k)]) && InWord(L[size_t(k - 1)])) {
        // Languages written with spaces break between words, not inside one.
        int j = k - 1;
        while (j > lineStart && L[size_t(j)] != U' ') --j;
        if (j > lineStart) return j + 1;
    }
    // Otherwise characters move down to the next row until the break is a good one; a row that
    // would be left with a single character breaks where it overflowed.
    int b = k;
    while (b > lineStart + 1 && BadBreak(L, b)) --b;
    return BadBreak(L, b) ? k : b;
}

std::u32string EndTag(std::u32string_view rich) {
    return engine::DecodeUtf8(QueText::GetRichEndString(engine::EncodeUtf8(rich)));
}

std::u32string Closers(const std::vector<std::u32string>& open) {
    std::u32string out;
    for (auto it = open.rbegin(); it != open.rend(); ++it) out += EndTag(*it);
    return out;
}
}  // namespace

std::string QueText::GetRichEndString(const std::string& rich) {
    std::string tag = rich;
    size_t eq = tag.find('=');
    if (eq != std::string::npos && !tag.empty()) tag.erase(eq, tag.size() - 1 - eq);
    return "</" + (tag.empty() ? std::string() : tag.substr(1));
}

void QueText::Init() {
    if (m_rect) return;
    engine::Text* main = m_mainText.empty() ? nullptr : m_mainText[0];
    if (!main || !main->GetObject()) return;
    m_rect = main->GetObject();
    engine::Text* ruby = m_rubyText.empty() ? nullptr : m_rubyText[0];
    m_rubyRect = ruby ? ruby->GetObject() : nullptr;
    m_width = m_rect->Size().x;
    LineMeasure spaces = Measure(ruby, U"  ");
    if (spaces.Count() >= 2) m_rubySpaceWidth = spaces.X(1) - spaces.X(0);
}

void QueText::Show(engine::Text* t, const std::string& s) {
    if (t) t->SetText(s);
}

void QueText::ClearText() {
    for (engine::Text* t : m_mainText) Show(t, "");
    for (engine::Text* t : m_rubyText) Show(t, "");
}

std::string QueText::DisplayLine(int i) const {
    return i >= 0 && i < int(m_text.size()) ? engine::EncodeUtf8(m_text[size_t(i)]) : std::string();
}

void QueText::SetText(const std::string& text) {
    Init();
    engine::Text* main = m_mainText.empty() ? nullptr : m_mainText[0];
    engine::Text* ruby = m_rubyText.empty() ? nullptr : m_rubyText[0];

    // Source lines.
    std::vector<std::u32string> source;
    {
        std::u32string all = engine::DecodeUtf8(text);
        size_t from = 0;
        for (;;) {
            size_t nl = all.find(U'\n', from);
            source.push_back(all.substr(from, nl == std::u32string::npos ? std::u32string::npos : nl - from));
            if (nl == std::u32string::npos) break;
            from = nl + 1;
        }
    }

    // Rubies: the tags leave the line, the base stays.
    m_rubyData.clear();
    for (size_t s = 0; s < source.size(); ++s) {
        std::u32string& line = source[s];
        for (;;) {
            size_t p = line.find(kRubyOpen);
            if (p == std::u32string::npos) break;
            size_t q = line.find(U'>', p);
            if (q == std::u32string::npos) break;
            RubyData r;
            r.text =
                engine::EncodeUtf8(std::u32string_view(line).substr(p + kRubyOpen.size(), q - p - kRubyOpen.size()));
            line.erase(p, q - p + 1);
            r.line = int(s);
            r.start = int(p);
            size_t e = line.find(kRubyClose, p);
            if (e != std::u32string::npos) {
                r.end = int(e);
                line.erase(e, kRubyClose.size());
            } else {
                r.end = int(line.size());
            }
            m_rubyData.push_back(std::move(r));
        }
    }

    // Wrapping into display lines; then each ruby goes over its base on the row that holds its start.
    m_text.clear();
    size_t r = 0;
    for (size_t s = 0; s < source.size(); ++s) {
        const std::u32string& L = source[s];
        const LineMeasure m = Measure(main, L);
        std::vector<int> starts{0};
        float o = 0;
        for (int k = 1; k < m.Count(); ++k) {
            if (k > starts.back() && m.X(k) + m.Advance(k) - o > m_width) {
                const int b = BreakAt(L, starts.back(), k);
                // Punctuation kept at the end of the last row leaves nothing behind: no empty row.
                if (b >= int(L.size())) break;
                starts.push_back(b);
                o = m.X(b);
                k = b;
            }
        }
        const int first = int(m_text.size());
        for (size_t d = 0; d < starts.size(); ++d) {
            const size_t end = d + 1 < starts.size() ? size_t(starts[d + 1]) : L.size();
            m_text.push_back(L.substr(size_t(starts[d]), end - size_t(starts[d])));
        }
        for (; r < m_rubyData.size() && m_rubyData[r].line == int(s);) {
            RubyData& rd = m_rubyData[r];
            const int k = rd.start;
            // A ruby whose base never comes up (an empty base at the line's end) has no place.
            if (k >= m.Count()) {
                m_rubyData.erase(m_rubyData.begin() + long(r));
                continue;
            }
            const size_t d = size_t(std::upper_bound(starts.begin(), starts.end(), k) - starts.begin()) - 1;
            const int lineStart = starts[d];
            rd.line = first + int(d);
            const float sx = m.X(k) - m.X(lineStart);
            float h = m.X(rd.end) - m.X(k);
            if (sx + h > m_width) h = m_width - sx;  // a base cut by the wrap ends at the edge
            rd.start -= lineStart;
            rd.end -= lineStart;
            const LineMeasure read = Measure(ruby, U"  " + engine::DecodeUtf8(rd.text));
            rd.spaceWidth = read.X(1) - read.X(0);
            const float w = read.X(read.Count()) - read.X(2);
            rd.startX = sx + h / 2 - w / 2;
            ++r;
        }
    }

    // Every display line reopens the tags open at its start and closes those open at its end.
    std::vector<std::u32string> open;
    size_t rubyAt = 0;
    for (size_t d = 0; d < m_text.size(); ++d) {
        std::u32string prefix;
        for (const auto& t : open) prefix += t;
        std::u32string& line = m_text[d];
        size_t pos = 0;
        for (;;) {
            size_t lt = line.find(U'<', pos);
            if (lt == std::u32string::npos) break;
            if (lt + 1 < line.size() && line[lt + 1] == U'/') {
                if (!open.empty()) open.pop_back();
                pos = lt + 2;
                continue;
            }
            size_t gt = line.find(U'>', lt);
            if (gt == std::u32string::npos) break;
            open.push_back(line.substr(lt, gt - lt + 1));
            pos = gt + 1;
        }
        line = prefix + line + Closers(open);
        // Ruby positions follow the reopened tags, so a reading still waits for its base.
        for (; rubyAt < m_rubyData.size() && m_rubyData[rubyAt].line == int(d); ++rubyAt) {
            m_rubyData[rubyAt].start += int(prefix.size());
            m_rubyData[rubyAt].end += int(prefix.size());
        }
    }

    ClearText();
    m_richText.clear();
    m_timer = 0;
    m_drawLine = 0;
    m_writeLine = 0;
    m_drawCount = 0;
    m_drawRuby = 0;
}

void QueText::Step(float dt) {
    const int lines = int(m_text.size());
    if (m_text.empty() || m_drawLine >= lines || m_writeLine >= VisibleLines()) return;
    m_timer += dt;
    if (!(m_timer > m_textTimer)) return;
    bool typed = false;
    while (m_timer > m_textTimer) {
        const std::u32string& D = m_text[size_t(m_drawLine)];
        if (m_drawCount >= int(D.size())) {
            Show(m_mainText[size_t(m_writeLine)], engine::EncodeUtf8(D));
            m_richText.clear();
            while (m_drawRuby < int(m_rubyData.size()) && m_rubyData[size_t(m_drawRuby)].line == m_drawLine)
                DrawRuby(m_drawRuby++);
            ++m_drawLine;
            ++m_writeLine;
            typed = false;
            if (m_drawLine >= lines || m_writeLine >= VisibleLines()) return;
            m_drawCount = 0;
            continue;
        }
        if (D[size_t(m_drawCount)] == U'<') {
            const size_t gt = D.find(U'>', size_t(m_drawCount));
            if (gt != std::u32string::npos) {
                const bool closing = size_t(m_drawCount) + 1 < D.size() && D[size_t(m_drawCount) + 1] == U'/';
                if (!closing || !m_richText.empty()) {
                    if (closing) m_richText.pop_back();
                    else m_richText.push_back(D.substr(size_t(m_drawCount), gt - size_t(m_drawCount) + 1));
                    m_drawCount = int(gt) + 1;
                    continue;
                }
            }
        }
        ++m_drawCount;
        typed = true;
        while (m_drawRuby < int(m_rubyData.size()) && m_rubyData[size_t(m_drawRuby)].line == m_drawLine &&
               m_rubyData[size_t(m_drawRuby)].end <= m_drawCount)
            DrawRuby(m_drawRuby++);
        m_timer -= m_textTimer;
    }
    if (typed) {
        const std::u32string& D = m_text[size_t(m_drawLine)];
        Show(m_mainText[size_t(m_writeLine)],
             engine::EncodeUtf8(D.substr(0, size_t(m_drawCount)) + Closers(m_richText)));
    }
}

void QueText::DrawRuby(int no) {
    if (no < 0 || no >= int(m_rubyData.size()) || m_writeLine >= int(m_rubyText.size())) return;
    engine::Text* element = m_rubyText[size_t(m_writeLine)];
    if (!element) return;
    engine::Text* ruby = m_rubyText[0];
    std::string cur = element->GetText();
    const float w = cur.empty() ? 0 : Measure(ruby, engine::DecodeUtf8(cur)).Width();
    const RubyData& rd = m_rubyData[size_t(no)];
    const float space = rd.spaceWidth > 0 ? rd.spaceWidth : m_rubySpaceWidth;
    const int n = space > 0 ? int((rd.startX - w) / space) : 0;
    if (n >= 1) cur.append(size_t(n), ' ');
    cur += rd.text;
    element->SetText(cur);
}

bool QueText::OnClick() {
    if (m_drawLine >= int(m_text.size())) return true;
    const int n = VisibleLines();
    if (n == 0) return true;  // a window without lines cannot show anything: let the script go on
    if (m_writeLine < n) {
        m_timer = 10000;
        return false;
    }
    for (int i = 0; i + 1 < n; ++i) {
        if (m_mainText[size_t(i)] && m_mainText[size_t(i) + 1])
            m_mainText[size_t(i)]->SetText(m_mainText[size_t(i) + 1]->GetText());
        if (size_t(i) + 1 < m_rubyText.size() && m_rubyText[size_t(i)] && m_rubyText[size_t(i) + 1])
            m_rubyText[size_t(i)]->SetText(m_rubyText[size_t(i) + 1]->GetText());
    }
    Show(m_mainText[size_t(n - 1)], "");
    if (size_t(n - 1) < m_rubyText.size()) Show(m_rubyText[size_t(n - 1)], "");
    m_timer = 0;
    m_writeLine = n - 1;
    m_drawCount = 0;
    return false;
}

void QueText::Register() {
    engine::Registry::Get()
        .Register<QueText>("QueText")
        .Field("mainText", &QueText::m_mainText)
        .Field("rubyText", &QueText::m_rubyText)
        .Field("textTimer", &QueText::m_textTimer)
        .State("m_drawLine", &QueText::m_drawLine)
        .State("m_writeLine", &QueText::m_writeLine)
        .State("m_drawCount", &QueText::m_drawCount)
        .State("m_drawRuby", &QueText::m_drawRuby)
        .State("m_timer", &QueText::m_timer);
}
