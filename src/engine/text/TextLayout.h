// Lays out a UTF-8 text in a box: rich-text markup, script runs with font fallback, HarfBuzz
// shaping, FriBidi order, wrapping and alignment. Reports glyphs for drawing and, per code point
// of the source text, its x position and advance (markup included, with no advance). Main thread
// only (fonts and the shaping buffer are shared).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

struct FontFace;

enum class TextAnchor : int {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    std::string font;     // family name; empty: the default sans
    float fontSize = 14;  // design units
    bool bold = false, italic = false;
    float lineSpacing = 1;  // multiple of the line height
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;             // wrap at the box width (when it is above 0)
    bool truncate = false;        // drop lines that pass the box height (the first line always stays)
    float width = 0, height = 0;  // the box
    bool richText = true;
    std::string language;  // "ja", "zh-Hans", "zh-Hant", "ko", "ar" ... picks the CJK face
    bool operator==(const TextSettings&) const = default;
};

struct LaidGlyph {
    FontFace* face = nullptr;
    uint32_t glyph = 0;
    float x = 0, y = 0;  // pen position on the baseline, box coordinates (origin top-left, y down)
    float size = 0;
    bool bold = false, italic = false;  // synthetic: the face lacks that style
    uint16_t style = 0;                 // index into TextLayout::styles
    int line = 0;
};

struct CharInfo {
    float x = 0;        // left edge of the character's cell from the box's left edge
    float advance = 0;  // its width (0 for markup, marks and line breaks)
    int line = 0;
};

struct LineInfo {
    float top = 0, baseline = 0, height = 0;  // box coordinates, y down
    float x = 0, width = 0;                   // left edge after alignment; width without trailing spaces
    int firstChar = 0, endChar = 0;           // source code points [first, end), the line break included
    bool shown = true;                        // false when truncated away
};

struct TextLayout {
    std::vector<LaidGlyph> glyphs;  // shown lines only
    std::vector<CharInfo> chars;    // one per source code point
    std::vector<LineInfo> lines;
    std::vector<TextStyle> styles;
    float width = 0;   // widest line
    float height = 0;  // all lines, shown or not
    int LineCount() const { return int(lines.size()); }
};

TextLayout LayoutText(std::string_view utf8, const TextSettings& settings);

struct TextSize {
    float width = 0, height = 0;
    int lines = 0;
};
// Size of the text in these settings (wrapped at settings.width when wrap is on).
TextSize MeasureText(std::string_view utf8, const TextSettings& settings);

// The language of texts that name none (a BCP-47 tag such as "ja", "zh-Hant", "ko"): the game sets
// it from the language shown, so Chinese and Korean get their own CJK glyph forms.
void SetDefaultTextLanguage(const std::string& tag);
const std::string& DefaultTextLanguage();

}  // namespace engine
