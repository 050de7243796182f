/*
 * Turns a UTF-8 string and its settings into positioned glyphs, lines and one cell per source
 * character. The text is decoded, stripped of markup and cut at newlines; each paragraph then gets
 * direction levels, scripts, faces, runs, shaping, line breaks and visual order, in that sequence
 * because later steps read the arrays of earlier ones. Indices come in three kinds: paragraph,
 * visible text (paragraph index plus p0) and source. Positions start from zero and are shifted
 * once line widths and the total height are known. The shaping buffer, shaping cache and default
 * language are static and shared without locks.
 */
#include "engine/text/TextLayout.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/text/FontLibrary.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {

bool IsBreakSpace(char32_t c) {
    // The no-break space U+00A0 is not in the set and the figure space U+2007 is taken out of its
    // range, so both hold their neighbours together. The zero-width space U+200B is in it and
    // allows a break without showing a gap.
    return c == ' ' || c == '\t' || c == 0x3000 || (c >= 0x2000 && c <= 0x200B && c != 0x2007);
}

// Scripts written without spaces between words: a line may break between any two characters.
bool IsWide(char32_t c) {
    // Hangul syllables (from U+AC00) lie outside these ranges, so Korean text wraps at its spaces
    // like Latin text.
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Characters that may not begin a line (closing punctuation, small kana, the long-vowel mark).
bool NoLineStart(char32_t c) {
    static const char32_t list[] =
        U"、。，．・：；？！ー）」』】〕〉》〙〗ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ"
        U"!),.:;?]}%’”";
    for (const char32_t* p = list; *p; ++p)
        if (*p == c) return true;
    return false;
}

// Opening brackets and quotes must stay with what follows them, so no break is allowed right after
// one.
bool NoLineEnd(char32_t c) {
    static const char32_t list[] = U"（「『【〔〈《〘〖([{‘“";
    for (const char32_t* p = list; *p; ++p)
        if (*p == c) return true;
    return false;
}

bool IsMark(char32_t c) {
    // The two joiners are format characters by category, so the category test below would miss
    // them; they have to count as marks to get no cell of their own.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F)) return true;
    hb_unicode_general_category_t g = hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return g == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK || g == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK ||
           g == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK;
}

bool IsNeutralScript(hb_script_t s) {
    return s == HB_SCRIPT_COMMON || s == HB_SCRIPT_INHERITED || s == HB_SCRIPT_UNKNOWN || s == HB_SCRIPT_INVALID;
}

struct Shaped {
    uint32_t glyph;
    int cluster;  // index in the paragraph
    float advance, xOffset, yOffset;
};

struct Run {
    int start, end;  // paragraph indices
    FontFace* face;
    // Index into the parsed rich-text styles.
    uint16_t style;
    // Bidi level: odd runs read right to left, even ones left to right.
    int level;
    hb_script_t script;
    float size;
    bool bold, italic;
    std::vector<Shaped> glyphs;  // visual order
};

hb_buffer_t* Buffer() {
    // One buffer for all layouts: text layout runs on the main thread only.
    static hb_buffer_t* buf = hb_buffer_create();
    return buf;
}

struct Paragraph {
    const char32_t* text;
    int n;
    int offset;  // index of text[0] among the visible characters
};

// Shaping results by run: the same strings are laid out again and again (typed lines, language
// switches, resized boxes), and shaping is most of a layout's cost. Results are kept in font
// units, so every size shares them; a run's neighbours are part of the key because they can
// change its shaping (Arabic joining across a style change).
struct ShapedGlyph {
    uint32_t glyph;
    int cluster;  // from the run's start
    int advance, xOffset, yOffset;
};

// Shapes T[start, end) or returns the cached result. The reference points into the cache, which a
// later call may clear, so the caller has to copy what it needs before calling again. Clusters are
// stored relative to the run's start, which lets the same string hit the cache at another place in
// a paragraph.
const std::vector<ShapedGlyph>& Shape(hb_buffer_t* buf, FontFace* face, const char32_t* T, int n, int start, int end,
                                      bool rtl, hb_script_t script, hb_language_t lang) {
    static std::unordered_map<std::u32string, std::vector<ShapedGlyph>> cache;
    // The key opens with eight fixed elements (two each for face and language, one each for
    // script, direction and the two neighbours), so the run's text can follow without a separator.
    // Anything else that comes to affect shaping must be added here, or stale results will be
    // returned.
    std::u32string key;
    key.reserve(size_t(end - start) + 8);
    auto addWord = [&](uint64_t v) {
        key.push_back(char32_t(v & 0xFFFFFFFF));
        key.push_back(char32_t(v >> 32));
    };
    addWord(reinterpret_cast<uintptr_t>(face));
    addWord(reinterpret_cast<uintptr_t>(lang));
    key.push_back(char32_t(script));
    key.push_back(rtl ? 1 : 0);
    // Zero stands for the edge of the paragraph.
    key.push_back(start > 0 ? T[start - 1] : 0);
    key.push_back(end < n ? T[end] : 0);
    key.append(T + start, T + end);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Clearing everything bounds the memory without tracking use. It happens before the new entry
    // goes in, so the reference returned below stays valid.
    if (cache.size() > 4096) cache.clear();

    hb_buffer_clear_contents(buf);
    // The whole paragraph is handed over but only the run is shaped; the rest serves as context.
    // Cluster values therefore come back as paragraph indices, and start is subtracted below.
    hb_buffer_add_utf32(buf, reinterpret_cast<const uint32_t*>(T), n, unsigned(start), end - start);
    hb_buffer_set_direction(buf, rtl ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(buf, IsNeutralScript(script) ? HB_SCRIPT_COMMON : script);
    if (lang != HB_LANGUAGE_INVALID) hb_buffer_set_language(buf, lang);
    hb_shape(face->hb, buf, nullptr, 0);
    unsigned count = 0;
    hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buf, &count);
    hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buf, &count);
    std::vector<ShapedGlyph> out;
    out.reserve(count);
    for (unsigned g = 0; g < count; ++g)
        out.push_back(
            {info[g].codepoint, int(info[g].cluster) - start, pos[g].x_advance, pos[g].x_offset, pos[g].y_offset});
    return cache[key] = std::move(out);
}

}  // namespace

TextLayout LayoutText(std::string_view utf8, const TextSettings& s) {
    TextLayout out;
    std::u32string src = DecodeUtf8(utf8);
    RichText rt = ParseRichText(src, s.richText);
    out.styles = rt.styles;
    out.chars.resize(src.size());

    FontLibrary& lib = FontLibrary::Get();
    // A NaN or infinite size falls back to 14, and others are held within 1 to 1000, so the
    // metrics below stay finite.
    float baseSize = std::isfinite(s.fontSize) ? std::clamp(s.fontSize, 1.0f, 1000.0f) : 14.0f;
    // Line metrics come from the regular primary face alone, so bold text or a fallback font does
    // not change the line height. They are fractions of the font size, with the descender
    // negative.
    FontFace* metrics = lib.Primary(s.font, false, false);
    float asc = metrics ? metrics->ascender : 0.9f;
    float desc = metrics ? metrics->descender : -0.25f;
    float spacing = std::isfinite(s.lineSpacing) ? s.lineSpacing : 1.0f;
    hb_language_t lang = s.language.empty() ? HB_LANGUAGE_INVALID : hb_language_from_string(s.language.c_str(), -1);
    hb_unicode_funcs_t* uf = hb_unicode_funcs_get_default();
    hb_buffer_t* buf = Buffer();
    // Without wrapping, or with no box width, the limit is infinite and the overflow test in the
    // line breaker cannot succeed.
    const float maxW = (s.wrap && s.width > 0) ? s.width : std::numeric_limits<float>::infinity();
    // The anchors are numbered row by row, three to a row: MiddleRight is 5, giving column 2
    // (right) and row 1 (middle). Values outside 0 to 8 fall back to the upper left.
    int hAlign = int(s.alignment) % 3, vAlign = int(s.alignment) / 3;
    if (int(s.alignment) < 0 || int(s.alignment) > 8) hAlign = vAlign = 0;

    // Cells of the visible characters, newlines included; they are mapped to source characters at
    // the end.
    std::vector<CharInfo> vis(rt.visible.size());
    float top = 0;
    const int total = int(rt.visible.size());

    // The test is <= so that an empty text still yields one line and a final newline yields an
    // empty last line: for "a\n" total is 2, and the pass with p0 = 2 lays out an empty paragraph.
    for (int p0 = 0; p0 <= total;) {
        int p1 = p0;
        while (p1 < total && rt.visible[p1] != '\n') ++p1;
        const char32_t* T = rt.visible.data() + p0;
        const int n = p1 - p0;

        // Bidi levels, only for paragraphs that hold right-to-left text.
        std::vector<FriBidiLevel> levels(n, 0);
        bool paraRtl = false;
        if (n > 0) {
            std::vector<FriBidiCharType> types(n);
            fribidi_get_bidi_types(reinterpret_cast<const FriBidiChar*>(T), n, types.data());
            bool anyRtl = false;
            for (FriBidiCharType t : types)
                anyRtl |= t == FRIBIDI_TYPE_RTL || t == FRIBIDI_TYPE_AL || t == FRIBIDI_TYPE_RLE ||
                          t == FRIBIDI_TYPE_RLO || t == FRIBIDI_TYPE_RLI;
            if (anyRtl) {
                std::vector<FriBidiBracketType> brackets(n);
                fribidi_get_bracket_types(reinterpret_cast<const FriBidiChar*>(T), n, types.data(), brackets.data());
                // ON lets the first strong character decide the base direction; the call below
                // writes the resolved direction back into base.
                FriBidiParType base = FRIBIDI_PAR_ON;
                // Zero signals failure; the paragraph is then laid out with every level at 0, left
                // to right.
                if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()) == 0)
                    std::fill(levels.begin(), levels.end(), 0);
                paraRtl = FRIBIDI_IS_RTL(base);
            }
        }

        // Scripts: neutral characters join the script before them (or after, at the start).
        std::vector<hb_script_t> raw(n), scr(n);
        hb_script_t last = HB_SCRIPT_INVALID;
        for (int i = 0; i < n; ++i) {
            raw[i] = hb_unicode_script(uf, T[i]);
            // Japanese mixes kana and kanji every few characters; they shape alike with one CJK
            // face, so one run (not dozens) keeps the shaping cheap.
            if (raw[i] == HB_SCRIPT_HIRAGANA || raw[i] == HB_SCRIPT_KATAKANA) raw[i] = HB_SCRIPT_HAN;
            if (!IsNeutralScript(raw[i])) last = raw[i];
            scr[i] = IsNeutralScript(raw[i]) ? last : raw[i];
        }
        // Only neutral characters at the start are still INVALID here. Walking backwards gives
        // them the first real script: in "12 ab" the digits and the space become Latin. A
        // paragraph of neutrals alone ends up as Common.
        hb_script_t next = HB_SCRIPT_COMMON;
        for (int i = n - 1; i >= 0; --i) {
            if (scr[i] == HB_SCRIPT_INVALID) scr[i] = next;
            else if (!IsNeutralScript(raw[i])) next = raw[i];
        }

        // Faces, then runs of the same face, style, level and script.
        std::vector<FontFace*> face(n);
        // The fallback chain changes only with the script and style: look it up once per change.
        const std::vector<FontFace*>* chain = nullptr;
        hb_script_t chainScript = HB_SCRIPT_INVALID;
        bool chainBold = false, chainItalic = false;
        struct KnownChain {
            hb_script_t script;
            bool bold, italic;
            const std::vector<FontFace*>* chain;
        };
        // Holds pointers to the vectors returned by Chain, so those must stay in place while this
        // paragraph is processed.
        std::vector<KnownChain> chains;
        for (int i = 0; i < n; ++i) {
            const TextStyle& st = rt.styles[rt.styleIndex[p0 + i]];
            bool bold = s.bold || st.bold, italic = s.italic || st.italic;
            // A neutral character or mark stays on the previous face if that face can show it,
            // even when an earlier face in the chain has it too. Spaces and punctuation thus do
            // not split runs, and marks stay with their base. A change of style or script starts a
            // fresh lookup.
            bool keep = i > 0 && face[i - 1] && rt.styleIndex[p0 + i] == rt.styleIndex[p0 + i - 1] &&
                        scr[i] == scr[i - 1] && (IsNeutralScript(raw[i]) || IsMark(T[i]));
            // Control characters such as tab need no glyph, so they do not push the text to
            // another font.
            if (keep && (T[i] < 0x20 || face[i - 1]->HasGlyph(T[i]))) {
                face[i] = face[i - 1];
                continue;
            }
            if (!chain || scr[i] != chainScript || bold != chainBold || italic != chainItalic) {
                // Japanese alternates Han, Hiragana and Katakana: remember a few chains.
                chain = nullptr;
                for (auto& c : chains)
                    if (c.script == scr[i] && c.bold == bold && c.italic == italic) chain = c.chain;
                if (!chain) {
                    chain = &lib.Chain(scr[i], s.language, s.font, bold, italic);
                    chains.push_back({scr[i], bold, italic, chain});
                }
                chainScript = scr[i];
                chainBold = bold;
                chainItalic = italic;
            }
            face[i] = nullptr;
            for (FontFace* f : *chain)
                if (f->HasGlyph(T[i])) {
                    face[i] = f;
                    break;
                }
            // Last resort when no face in the chain has the character. The result may be null,
            // which the shaping loop skips.
            if (!face[i]) face[i] = lib.ForChar(T[i], scr[i], s.language, s.font, bold, italic);
        }
        std::vector<Run> runs;
        for (int i = 0; i < n;) {
            // A run needs one face, style, level and script throughout, since the shaper takes a
            // single font, direction and script per call.
            int j = i + 1;
            while (j < n && face[j] == face[i] && rt.styleIndex[p0 + j] == rt.styleIndex[p0 + i] &&
                   levels[j] == levels[i] && scr[j] == scr[i])
                ++j;
            const TextStyle& st = rt.styles[rt.styleIndex[p0 + i]];
            Run r{i,
                  j,
                  face[i],
                  rt.styleIndex[p0 + i],
                  levels[i],
                  scr[i],
                  st.size > 0 ? st.size : baseSize,
                  s.bold || st.bold,
                  s.italic || st.italic,
                  {}};
            runs.push_back(std::move(r));
            i = j;
        }

        // Shaping, with the whole paragraph as context.
        std::vector<float> adv(n, 0);
        std::vector<bool> clusterStart(n + 1, false);
        clusterStart[n] = true;
        for (Run& r : runs) {
            // Characters without a face get no glyph, no advance and no cluster start, so a line
            // cannot break before them and they fall into the preceding cluster.
            if (!r.face) continue;
            const std::vector<ShapedGlyph>& shaped =
                Shape(buf, r.face, T, n, r.start, r.end, (r.level & 1) != 0, r.script, lang);
            // Converts font units to layout units: at size 20 with 1000 units per em, an advance
            // of 500 becomes 10.
            float k = r.size / float(r.face->upem);
            r.glyphs.reserve(shaped.size());
            for (const ShapedGlyph& sg : shaped) {
                // Keeps the index inside the run, since it addresses adv and clusterStart
                // directly.
                int c = std::clamp(r.start + sg.cluster, r.start, r.end - 1);
                r.glyphs.push_back({sg.glyph, c, sg.advance * k, sg.xOffset * k, sg.yOffset * k});
                adv[c] += sg.advance * k;
                clusterStart[c] = true;
            }
        }

        // Greedy line breaking at break opportunities; a word longer than the line breaks
        // between clusters.
        auto canBreakBefore = [&](int i) {
            if (i <= 0 || i >= n || !clusterStart[i]) return false;
            char32_t prev = T[i - 1], cur = T[i];
            if (IsBreakSpace(cur)) return false;
            if (IsBreakSpace(prev)) return true;
            if (NoLineStart(cur) || NoLineEnd(prev)) return false;
            return IsWide(prev) || IsWide(cur);
        };
        std::vector<std::pair<int, int>> breaks;
        {
            int start = 0, lastBreak = -1;
            float w = 0;
            for (int i = 0; i < n; ++i) {
                if (canBreakBefore(i)) lastBreak = i;
                // A space does not trigger a break, so trailing spaces may hang past the box. The
                // test i > start puts at least one character on a line however narrow the box, and
                // the 0.01 absorbs rounding when the box is exactly as wide as the text.
                if (!IsBreakSpace(T[i]) && i > start && w + adv[i] > maxW + 0.01f) {
                    // With advances of 10 and a limit of 45, "ab cdef" overflows at d (40 + 10).
                    // The last opportunity is before c, so the line becomes [0, 3), the width
                    // restarts at 10 for c, and "cdef" fits at 40.
                    int b = lastBreak > start ? lastBreak : i;
                    while (b > start + 1 && !clusterStart[b]) --b;
                    breaks.push_back({start, b});
                    start = b;
                    // No opportunity is lost by this reset: lastBreak was the latest one up to i,
                    // so none lies between the new start and i.
                    lastBreak = -1;
                    w = 0;
                    for (int k = start; k < i; ++k) w += adv[k];
                }
                w += adv[i];
            }
            // The remainder is added even when empty, which is how an empty paragraph gets its
            // line.
            breaks.push_back({start, n});
        }

        for (auto [a, b] : breaks) {
            // The line's part of each run, then the runs in visual order (reversing by level).
            struct Piece {
                const Run* run;
                std::vector<int> glyphs;
            };
            std::vector<Piece> pieces;
            for (const Run& r : runs) {
                if (r.end <= a || r.start >= b) continue;
                Piece pc{&r, {}};
                // Glyphs are in visual order, so a line's share of a run is picked by cluster and
                // not by a contiguous glyph range. Runs are not reshaped when a line splits them.
                for (int g = 0; g < int(r.glyphs.size()); ++g)
                    if (r.glyphs[g].cluster >= a && r.glyphs[g].cluster < b) pc.glyphs.push_back(g);
                if (!pc.glyphs.empty()) pieces.push_back(std::move(pc));
            }
            // With no odd level minOdd stays at 1000 and the reversal loop does not run.
            int maxLevel = 0, minOdd = 1000;
            for (const Piece& pc : pieces) {
                maxLevel = std::max(maxLevel, pc.run->level);
                if (pc.run->level & 1) minOdd = std::min(minOdd, pc.run->level);
            }
            // From the highest level down to the lowest odd one, each stretch at or above the
            // level is reversed. Pieces A B C D E with levels 0 1 2 1 0 become A D C B E: level 2
            // reverses C alone, level 1 reverses B C D. Glyphs within a piece are already in
            // visual order.
            for (int lv = maxLevel; lv >= minOdd && lv > 0; --lv) {
                for (size_t i = 0; i < pieces.size();) {
                    if (pieces[i].run->level < lv) {
                        ++i;
                        continue;
                    }
                    size_t j = i;
                    while (j < pieces.size() && pieces[j].run->level >= lv) ++j;
                    std::reverse(pieces.begin() + long(i), pieces.begin() + long(j));
                    i = j;
                }
            }

            float lineSize = baseSize;
            for (int i = a; i < b; ++i) {
                const TextStyle& st = rt.styles[rt.styleIndex[p0 + i]];
                lineSize = std::max(lineSize, st.size > 0 ? st.size : baseSize);
            }
            // An empty line or one of small text keeps the element's line height.
            LineInfo line;
            line.top = top;
            // Since desc is negative this adds the two parts: with 0.9 and -0.25 at size 20 the
            // line is 23 high and its baseline lies 18 below the top.
            line.height = (asc - desc) * lineSize;
            line.baseline = top + asc * lineSize;
            // Spacing scales the distance to the next line only; the line's own height is
            // unchanged.
            top += line.height * spacing;

            float trailing = 0;
            // Counted from the logical end, which in a right-to-left line is on the left.
            for (int k = b - 1; k >= a && IsBreakSpace(T[k]); --k) trailing += adv[k];
            float pen = 0;
            // Infinity marks characters on which no glyph's cluster starts; the cell step below
            // tests for it.
            std::vector<float> cx(b - a, std::numeric_limits<float>::infinity()), cw(b - a, 0);
            size_t firstGlyph = out.glyphs.size();
            int lineIndex = int(out.lines.size());
            for (const Piece& pc : pieces) {
                for (int g : pc.glyphs) {
                    const Shaped& sg = pc.run->glyphs[g];
                    LaidGlyph lg;
                    lg.face = pc.run->face;
                    lg.glyph = sg.glyph;
                    lg.x = pen + sg.xOffset;
                    // HarfBuzz offsets point up while box coordinates point down, hence the
                    // subtraction.
                    lg.y = line.baseline - sg.yOffset;
                    lg.size = pc.run->size;
                    lg.bold = pc.run->bold && !pc.run->face->bold;
                    lg.italic = pc.run->italic && !pc.run->face->italic;
                    lg.style = pc.run->style;
                    lg.line = lineIndex;
                    out.glyphs.push_back(lg);
                    int c = sg.cluster - a;
                    cx[c] = std::min(cx[c], pen);
                    cw[c] += sg.advance;
                    pen += sg.advance;
                }
            }
            float content = pen - trailing;
            // The box width is used even when wrapping is off, so a centred line wider than its
            // box gets a negative x and sticks out equally on both sides.
            float x0 = hAlign == 0 ? 0 : hAlign == 1 ? (s.width - content) / 2 : s.width - content;
            if (paraRtl) x0 -= trailing;  // trailing spaces of a right-to-left line hang on its left
            line.x = x0;
            line.width = content;
            // The glyphs were placed from pen 0 because the alignment shift depends on the
            // finished width.
            for (size_t g = firstGlyph; g < out.glyphs.size(); ++g) out.glyphs[g].x += x0;
            out.width = std::max(out.width, content);

            // Per character: a cluster's width is shared by its non-mark characters, in reading order.
            for (int c = a; c < b;) {
                int e = c + 1;
                while (e < b && !clusterStart[e]) ++e;
                float X = std::isfinite(cx[c - a]) ? cx[c - a] + x0 : x0, W = cw[c - a];
                bool rtl = levels[c] & 1;
                int m = 0;
                // The first character counts even if it is a mark, so m is at least 1 and the
                // division below is defined.
                for (int k = c; k < e; ++k) m += (k == c || !IsMark(T[k])) ? 1 : 0;
                int slot = 0;
                for (int k = c; k < e; ++k) {
                    CharInfo& ci = vis[p0 + k];
                    ci.line = lineIndex;
                    if (k == c || !IsMark(T[k])) {
                        ci.advance = W / m;
                        // A ligature of two letters, 10 wide at X, gives cells at X and X + 5; in
                        // a right-to-left run the first letter gets X + 5 and the second X.
                        ci.x = rtl ? X + W * float(m - 1 - slot) / m : X + W * float(slot) / m;
                        ++slot;
                    } else {
                        const CharInfo& prev = vis[p0 + k - 1];
                        // A mark sits at the edge where the previous cell ends in reading
                        // direction: its left edge for right-to-left text, otherwise its right
                        // edge.
                        ci.x = rtl ? prev.x : prev.x + prev.advance;
                        ci.advance = 0;
                    }
                }
                c = e;
            }
            // The newline belongs to no paragraph range, so it gets its cell here, on the last
            // line of the paragraph it ends.
            if (b == n && p1 < total) {
                CharInfo& nl = vis[p1];
                nl.x = paraRtl ? x0 : x0 + content;
                nl.advance = 0;
                nl.line = lineIndex;
            }
            // On an empty last line there is no visible character to map, so the end of the source
            // is used.
            line.firstChar = a + p0 < total ? rt.sourceIndex[a + p0] : int(src.size());
            out.lines.push_back(line);
        }
        p0 = p1 + 1;
    }

    // Line ends in source indices, height, truncation and vertical alignment.
    for (size_t i = 0; i < out.lines.size(); ++i)
        out.lines[i].endChar = i + 1 < out.lines.size() ? out.lines[i + 1].firstChar : int(src.size());
    if (!out.lines.empty()) out.height = out.lines.back().top + out.lines.back().height;
    float shownHeight = out.height;
    if (s.truncate && s.height > 0) {
        // Starting at 1 keeps the first line even when it is taller than the box. Hidden lines
        // lose their glyphs but stay in lines, and their characters keep their cells.
        for (size_t i = 1; i < out.lines.size(); ++i) {
            if (out.lines[i].top + out.lines[i].height > s.height + 0.01f) {
                for (size_t k = i; k < out.lines.size(); ++k) out.lines[k].shown = false;
                shownHeight = out.lines[i - 1].top + out.lines[i - 1].height;
                int cut = int(i);
                out.glyphs.erase(std::remove_if(out.glyphs.begin(), out.glyphs.end(),
                                                [cut](const LaidGlyph& g) { return g.line >= cut; }),
                                 out.glyphs.end());
                break;
            }
        }
    }
    // Only the shown lines are aligned, so truncated text still sits correctly in the middle or at
    // the bottom. Character cells hold no y and need no shift.
    float dy = vAlign == 0 ? 0 : vAlign == 1 ? (s.height - shownHeight) / 2 : s.height - shownHeight;
    for (LineInfo& l : out.lines) {
        l.top += dy;
        l.baseline += dy;
    }
    for (LaidGlyph& g : out.glyphs) g.y += dy;

    // Source code points: visible ones from their layout; markup sits where the next character
    // starts (or after the last one), with no width.
    int nextVisible = -1;
    // Runs backwards so that the next visible character is already known when markup is reached.
    // In "<b>a</b>" the opening tag takes the x of a, and the closing tag, with nothing after it,
    // takes the end of the last visible cell.
    for (int i = int(src.size()) - 1; i >= 0; --i) {
        int v = rt.visibleIndex[i];
        if (v >= 0) {
            out.chars[i] = vis[v];
            nextVisible = v;
        } else if (nextVisible >= 0) {
            out.chars[i] = {vis[nextVisible].x, 0, vis[nextVisible].line};
        } else if (!vis.empty()) {
            const CharInfo& lastVis = vis.back();
            out.chars[i] = {lastVis.x + lastVis.advance, 0, lastVis.line};
        } else {
            out.chars[i] = {out.lines.empty() ? 0 : out.lines[0].x, 0, 0};
        }
    }
    return out;
}

// Does a full layout. Width and height cover every line, including those that truncation hides.
TextSize MeasureText(std::string_view utf8, const TextSettings& settings) {
    TextLayout l = LayoutText(utf8, settings);
    return {l.width, l.height, l.LineCount()};
}

namespace {
std::string g_defaultLanguage;
}

void SetDefaultTextLanguage(const std::string& tag) { g_defaultLanguage = tag; }
// Returns a reference to the shared string, so a caller that keeps it sees later changes.
const std::string& DefaultTextLanguage() { return g_defaultLanguage; }

}  // namespace engine
