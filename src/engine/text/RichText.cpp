/*
 * Turns marked-up text into the characters to show, with a style index for each and index maps to
 * and from the source. A single pass either consumes a whole tag or emits one character as text.
 * Open tags sit on a stack with a parallel stack of the styles they add up to, whose top gives the
 * current style. Equal styles share one entry in the style list, so returning to an earlier style
 * adds nothing.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

#include "engine/text/Utf8.h"

namespace engine {

namespace {

enum class TagKind { Bold, Italic, Size, Color };

// Only the value that belongs to the kind is filled in: size for Size, color for Color.
struct OpenTag {
    TagKind kind;
    float size = 0;
    Color color;
};

char32_t Lower(char32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Expects a name already in lower case; out is left alone when the name is unknown.
bool KindFromName(std::u32string_view name, TagKind& out) {
    if (name == U"b") out = TagKind::Bold;
    else if (name == U"i") out = TagKind::Italic;
    else if (name == U"size") out = TagKind::Size;
    else if (name == U"color") out = TagKind::Color;
    else return false;
    return true;
}

// "12" or "12.5": a positive size in a sane range.
bool ParseSize(std::u32string_view v, float& out) {
    if (v.empty() || v.size() > 8) return false;
    std::string s;
    int dots = 0;
    for (char32_t c : v) {
        if (c == '.') ++dots;
        else if (c < '0' || c > '9') return false;
        s += char(c);
    }
    // Leading and trailing dots pass, so ".5" and "12." are sizes, but a lone dot is not.
    if (dots > 1 || s == ".") return false;
    float f = std::strtof(s.c_str(), nullptr);
    // Zero is refused here, since a style size of 0 means the element's own size.
    if (!(f > 0) || f > 1000) return false;
    out = f;
    return true;
}

// Parses the inside of "<...>"; false when it is not a tag we know.
bool ParseOpen(std::u32string_view body, OpenTag& tag) {
    std::u32string lower;
    for (char32_t c : body) lower += Lower(c);
    // Lower maps one character to one, so this position also holds in body, from which the value
    // is taken with its case intact.
    size_t eq = lower.find('=');
    std::u32string_view name = std::u32string_view(lower).substr(0, eq);
    if (!KindFromName(name, tag.kind)) return false;
    // Bold and italic take no value: "<b=1>" stays text.
    if (tag.kind == TagKind::Bold || tag.kind == TagKind::Italic) return eq == std::u32string::npos;
    if (eq == std::u32string::npos) return false;
    std::u32string_view value = std::u32string_view(body).substr(eq + 1);
    if (tag.kind == TagKind::Size) return ParseSize(value, tag.size);
    auto c = Color::Parse(EncodeUtf8(value));
    if (!c) return false;
    tag.color = *c;
    return true;
}

TextStyle Apply(TextStyle s, const OpenTag& t) {
    switch (t.kind) {
    case TagKind::Bold: s.bold = true; break;
    case TagKind::Italic: s.italic = true; break;
    case TagKind::Size: s.size = t.size; break;
    case TagKind::Color:
        s.hasColor = true;
        s.color = t.color;
        break;
    }
    return s;
}

}  // namespace

// Example: "a<b>c" gives visible "ac", sourceIndex 0, 4, styleIndex 0, 1 and visibleIndex 0, -1,
// -1, -1, 1.
RichText ParseRichText(std::u32string_view src, bool enabled) {
    RichText out;
    out.styles.push_back(TextStyle{});
    out.visible.reserve(src.size());
    out.sourceIndex.reserve(src.size());
    out.styleIndex.reserve(src.size());
    out.visibleIndex.assign(src.size(), -1);
    std::vector<OpenTag> stack;
    // The style in force after each open tag, so that deep unclosed markup stays linear.
    std::vector<TextStyle> stackStyles;
    uint16_t style = 0;
    using StyleKey = std::tuple<bool, bool, float, bool, float, float, float, float>;
    auto keyOf = [](const TextStyle& t) {
        return StyleKey{t.bold, t.italic, t.size, t.hasColor, t.color.r, t.color.g, t.color.b, t.color.a};
    };
    std::map<StyleKey, uint16_t> known{{keyOf(TextStyle{}), 0}};

    auto restyle = [&] {
        TextStyle s = stackStyles.empty() ? TextStyle{} : stackStyles.back();
        // The index offered is the one the style would get if appended; when the style is already
        // known, emplace keeps the old index.
        auto [it, added] = known.emplace(keyOf(s), uint16_t(out.styles.size()));
        if (added) {
            // The index is 16 bits: a text with endless distinct styles keeps the last one.
            if (out.styles.size() >= 0xFFFF) {
                // The key goes again, so that known never points to a style that was not stored.
                known.erase(it);
                return;
            }
            out.styles.push_back(s);
        }
        style = it->second;
    };
    auto emit = [&](size_t i) {
        out.visibleIndex[i] = int(out.visible.size());
        out.visible.push_back(src[i]);
        out.sourceIndex.push_back(int(i));
        out.styleIndex.push_back(style);
    };

    // Where the next '<' and '>' are, so that a text full of brackets stays linear.
    constexpr size_t npos = std::u32string_view::npos;
    std::vector<size_t> nextLt, nextClose;
    if (enabled) {
        nextLt.assign(src.size(), npos);
        nextClose.assign(src.size(), npos);
        size_t lt = npos, gt = npos;
        // Walking backwards lets each position inherit the nearest bracket at or after it.
        for (size_t i = src.size(); i-- > 0;) {
            if (src[i] == '<') lt = i;
            if (src[i] == '>') gt = i;
            nextLt[i] = lt;
            nextClose[i] = gt;
        }
    }

    for (size_t i = 0; i < src.size();) {
        if (!enabled || src[i] != '<') {
            emit(i++);
            continue;
        }
        size_t close = nextClose[i];
        size_t nextOpen = i + 1 < src.size() ? nextLt[i + 1] : npos;
        bool consumed = false;
        // A tag must close before another '<' begins. In "a < <b>x" the first '<' is at 2, the
        // next at 4 and the '>' at 6, so the first is plain text and the second opens a tag.
        if (close != npos && (nextOpen == npos || nextOpen > close)) {
            std::u32string_view body = src.substr(i + 1, close - i - 1);
            if (!body.empty() && body[0] == '/') {
                std::u32string lower;
                for (char32_t c : body.substr(1)) lower += Lower(c);
                TagKind kind;
                if (KindFromName(lower, kind)) {
                    // Closes the innermost open tag of its kind; with none open it is plain text.
                    for (size_t k = stack.size(); k-- > 0;) {
                        if (stack[k].kind == kind) {
                            // Tags may close out of order: in "<b><i>x</b>y" the y stays italic.
                            // Styles from k upwards included the removed tag, so they are built
                            // again from the one below, keeping both stacks the same length.
                            stack.erase(stack.begin() + long(k));
                            stackStyles.resize(k);
                            for (size_t r = k; r < stack.size(); ++r)
                                stackStyles.push_back(Apply(r ? stackStyles[r - 1] : TextStyle{}, stack[r]));
                            consumed = true;
                            break;
                        }
                    }
                }
            } else {
                OpenTag tag{};
                if (ParseOpen(body, tag)) {
                    stackStyles.push_back(Apply(stackStyles.empty() ? TextStyle{} : stackStyles.back(), tag));
                    stack.push_back(tag);
                    consumed = true;
                }
            }
            if (consumed) {
                restyle();
                i = close + 1;
                continue;
            }
        }
        // Only the '<' of a refused tag is emitted here; the rest follows as ordinary characters
        // on later turns.
        emit(i++);
    }
    return out;
}

}  // namespace engine
