// Rich-text markup of text elements: <b>, <i>, <size=N>, <color=#RRGGBB[AA]>, nested. Anything
// else in angle brackets (unknown, malformed, unmatched closers) stays as typed text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct TextStyle {
    bool bold = false;
    bool italic = false;
    float size = 0;         // 0: the element's own size
    bool hasColor = false;  // false: the element's colour
    Color color;
    bool operator==(const TextStyle&) const = default;
};

struct RichText {
    std::u32string visible;            // the characters shown
    std::vector<int> sourceIndex;      // per visible character: its code point index in the source
    std::vector<uint16_t> styleIndex;  // per visible character: index into styles
    std::vector<TextStyle> styles;     // styles[0] is the plain style
    // Per source code point: its index in visible, or -1 for markup.
    std::vector<int> visibleIndex;
};

// Parses markup when enabled; otherwise every code point is visible in the plain style.
RichText ParseRichText(std::u32string_view source, bool enabled);

}  // namespace engine
