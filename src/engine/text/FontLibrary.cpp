/*
 * Finds a font face for a character by asking fontconfig for files and opening each with both
 * FreeType and HarfBuzz. ForChar walks the fallback list that Chain builds for a script, language
 * and family, then lets AnyFontWith search the installed fonts. Chain and Primary look families up
 * through Find, and both Find and AnyFontWith open files through Load. Results are cached at each
 * of these levels, failures included, so a font installed later is not noticed for a lookup
 * already made. The library owns the faces; callers get plain pointers that end with it.
 */
#include "engine/text/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ot.h>

#include <strings.h>

#include "engine/Log.h"

namespace engine {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes, such as those of UTF-8 names, pass
// through.
std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c + 32);
    return s;
}

// Noto families of the scripts we can meet beyond Latin, Greek and Cyrillic (which Noto Sans has).
const char* ScriptFamily(hb_script_t s) {
    switch (s) {
    case HB_SCRIPT_ARABIC: return "Noto Sans Arabic";
    case HB_SCRIPT_THAI: return "Noto Sans Thai";
    case HB_SCRIPT_DEVANAGARI: return "Noto Sans Devanagari";
    case HB_SCRIPT_ETHIOPIC: return "Noto Sans Ethiopic";
    case HB_SCRIPT_HEBREW: return "Noto Sans Hebrew";
    case HB_SCRIPT_ARMENIAN: return "Noto Sans Armenian";
    case HB_SCRIPT_GEORGIAN: return "Noto Sans Georgian";
    case HB_SCRIPT_BENGALI: return "Noto Sans Bengali";
    case HB_SCRIPT_TAMIL: return "Noto Sans Tamil";
    case HB_SCRIPT_TELUGU: return "Noto Sans Telugu";
    case HB_SCRIPT_KANNADA: return "Noto Sans Kannada";
    case HB_SCRIPT_MALAYALAM: return "Noto Sans Malayalam";
    case HB_SCRIPT_GUJARATI: return "Noto Sans Gujarati";
    case HB_SCRIPT_GURMUKHI: return "Noto Sans Gurmukhi";
    case HB_SCRIPT_KHMER: return "Noto Sans Khmer";
    case HB_SCRIPT_LAO: return "Noto Sans Lao";
    case HB_SCRIPT_MYANMAR: return "Noto Sans Myanmar";
    case HB_SCRIPT_SINHALA: return "Noto Sans Sinhala";
    default: return nullptr;
    }
}

bool IsCjkScript(hb_script_t s) {
    return s == HB_SCRIPT_HAN || s == HB_SCRIPT_HIRAGANA || s == HB_SCRIPT_KATAKANA || s == HB_SCRIPT_HANGUL ||
           s == HB_SCRIPT_BOPOMOFO;
}

// Two characters for use in cache keys: bold alone gives "b-", bold italic "bi".
std::string StyleKey(bool bold, bool italic) { return std::string(bold ? "b" : "-") + (italic ? "i" : "-"); }

}  // namespace

FontFace::~FontFace() {
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
}

// Glyph 0 is the font's missing-glyph box, so a character mapped to it counts as absent.
bool FontFace::HasGlyph(char32_t cp) const {
    hb_codepoint_t g = 0;
    return hb_font_get_nominal_glyph(hb, cp, &g) && g != 0;
}

FontLibrary& FontLibrary::Get() {
    static FontLibrary lib;
    return lib;
}

// Neither failure is fatal: without FreeType Load returns null, and without fontconfig the
// searches find nothing.
FontLibrary::FontLibrary() {
    if (FT_Init_FreeType(&m_ft) != 0) {
        Log("text: FreeType cannot start; no text will be drawn");
        m_ft = nullptr;
    }
    m_fcOk = FcInit();
    if (!m_fcOk) Log("text: fontconfig cannot start; no fonts can be found");
}

FontLibrary::~FontLibrary() {
    // Faces must go before the FreeType library they were opened from.
    m_faces.clear();
    for (auto& [path, blob] : m_blobs) hb_blob_destroy(blob);
    m_blobs.clear();
    if (m_ft) FT_Done_FreeType(m_ft);
    if (m_fcOk) FcFini();
}

// Han characters share code points but differ in shape by region, so the language picks the font.
// "zh-TW" is lowered to "zh-tw" and gives TC; plain "zh" gives SC.
std::string FontLibrary::CjkFamily(const std::string& language) {
    std::string l = Lower(language);
    if (l.rfind("ko", 0) == 0) return "Noto Sans CJK KR";
    if (l.rfind("zh", 0) == 0) {
        bool traditional = l.find("hant") != std::string::npos || l.find("-tw") != std::string::npos ||
                           l.find("-hk") != std::string::npos || l.find("-mo") != std::string::npos ||
                           l.find("_tw") != std::string::npos;
        return traditional ? "Noto Sans CJK TC" : "Noto Sans CJK SC";
    }
    // Japanese, and texts without a language: the game is Japanese first.
    return "Noto Sans CJK JP";
}

// A face is identified by file and index, since one collection file holds several: index 2 of
// a.ttc has the key "a.ttc#2". A file that will not open is stored as null, so it is tried and
// logged once.
FontFace* FontLibrary::Load(const std::string& path, int index, const std::string& family) {
    std::string key = path + "#" + std::to_string(index);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second.get();
    if (!m_ft) return nullptr;
    auto face = std::make_unique<FontFace>();
    if (FT_New_Face(m_ft, path.c_str(), index, &face->ft) != 0) {
        Log("text: cannot open font " + path);
        face->ft = nullptr;
        m_faces[key] = nullptr;
        return nullptr;
    }
    // One blob per file, shared by its faces; the map keeps its own reference until the library is
    // destroyed.
    hb_blob_t*& blob = m_blobs[path];
    if (!blob) blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* hbFace = hb_face_create(blob, unsigned(index));
    face->hb = hb_font_create(hbFace);  // scale defaults to units per em: layout is size-free
    face->upem = int(hb_face_get_upem(hbFace));
    // The font holds its own reference to the face, so only the local one is dropped.
    hb_face_destroy(hbFace);
    if (face->upem <= 0) face->upem = 1000;
    // Metrics are stored as fractions of the em: with 1000 units, an ascender of 880 becomes 0.88
    // and a descender of -120 becomes -0.12. If either is missing, the defaults of FontFace stay.
    hb_position_t asc = 0, desc = 0;
    if (hb_ot_metrics_get_position(face->hb, HB_OT_METRICS_TAG_HORIZONTAL_ASCENDER, &asc) &&
        hb_ot_metrics_get_position(face->hb, HB_OT_METRICS_TAG_HORIZONTAL_DESCENDER, &desc) && asc > 0) {
        face->ascender = float(asc) / face->upem;
        face->descender = float(desc) / face->upem;
    }
    face->path = path;
    face->index = index;
    // The family of the first load stays: later loads of the same file and index return the cached
    // face unchanged.
    face->family = family;
    // The file's own style: fontconfig reports styles it would synthesise as if the face had them.
    face->bold = (face->ft->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    face->italic = (face->ft->style_flags & FT_STYLE_FLAG_ITALIC) != 0;
    FontFace* raw = face.get();
    m_faces[key] = std::move(face);
    return raw;
}

// Gives the face of exactly this family, or null when it is not installed. The cache key ignores
// the case of ASCII letters, as the name comparison below does.
FontFace* FontLibrary::Find(const std::string& family, bool bold, bool italic) {
    if (family.empty()) return nullptr;
    std::string key = Lower(family) + "#" + StyleKey(bold, italic);
    auto it = m_byFamily.find(key);
    if (it != m_byFamily.end()) return it->second;
    FontFace* result = nullptr;
    if (m_fcOk) {
        FcPattern* pat = FcPatternCreate();
        FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pat, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        FcPattern* m = FcFontMatch(nullptr, pat, &res);
        if (m) {
            // fontconfig always answers something; only the family asked for counts here.
            bool same = false;
            FcChar8* name = nullptr;
            // A font can carry several family names, for instance in different languages, so each
            // is compared.
            for (int n = 0; FcPatternGetString(m, FC_FAMILY, n, &name) == FcResultMatch; ++n)
                if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) same = true;
            FcChar8* file = nullptr;
            int index = 0;
            FcPatternGetInteger(m, FC_INDEX, 0, &index);
            if (same && FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch)
                result = Load(reinterpret_cast<const char*>(file), index, family);
            // The file name belongs to the match, which therefore may be freed only after Load has
            // used it.
            FcPatternDestroy(m);
        }
        FcPatternDestroy(pat);
    }
    m_byFamily[key] = result;
    return result;
}

FontFace* FontLibrary::Primary(const std::string& family, bool bold, bool italic) {
    if (FontFace* f = Find(family, bold, italic)) return f;
    if (FontFace* f = Find(kDefaultFamily, bold, italic)) return f;
    return Find("DejaVu Sans", bold, italic);
}

// Fonts in order of preference: the family asked for, those of the script, then general ones.
// Families that are not installed are left out, so the list can be empty.
const std::vector<FontFace*>& FontLibrary::Chain(hb_script_t script, const std::string& language,
                                                 const std::string& family, bool bold, bool italic) {
    std::string cjk = CjkFamily(language);
    bool isCjk = IsCjkScript(script);
    // The CJK family is part of the key for every script, because it also stands near the end of
    // every list.
    std::string key = std::to_string(unsigned(script)) + "#" + (isCjk ? cjk : "") + "#" + family + "#" +
                      StyleKey(bold, italic) + "#" + cjk;
    auto it = m_chains.find(key);
    if (it != m_chains.end()) return it->second;
    std::vector<std::string> names;
    if (!family.empty()) names.push_back(family);
    if (isCjk) names.push_back(cjk);
    if (const char* f = ScriptFamily(script)) names.push_back(f);
    if (script == HB_SCRIPT_ARABIC) names.push_back("Noto Naskh Arabic");
    if (script == HB_SCRIPT_THAI) names.push_back("Noto Sans Thai Looped");
    names.push_back(kDefaultFamily);
    names.push_back(cjk);  // full-width forms and many symbols
    names.push_back("DejaVu Sans");
    std::vector<FontFace*> chain;
    for (const std::string& n : names) {
        FontFace* f = Find(n, bold, italic);
        bool dup = false;
        // Names may lead to the same face: for Han text the CJK family is listed twice, and the
        // second is dropped here.
        for (FontFace* c : chain) dup |= c == f;
        if (f && !dup) chain.push_back(f);
    }
    return m_chains[key] = std::move(chain);
}

FontFace* FontLibrary::AnyFontWith(char32_t cp, bool bold, bool italic) {
    // The low two bits hold the style: bold U+0041 gives 0x104 + 1 = 0x105.
    uint64_t key = (uint64_t(cp) << 2) | (bold ? 1 : 0) | (italic ? 2 : 0);
    auto it = m_anyFont.find(key);
    if (it != m_anyFont.end()) return it->second;
    FontFace* result = nullptr;
    if (m_fcOk) {
        FcPattern* pat = FcPatternCreate();
        FcCharSet* cs = FcCharSetCreate();
        FcCharSetAddChar(cs, cp);
        FcPatternAddCharSet(pat, FC_CHARSET, cs);
        FcPatternAddInteger(pat, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcConfigSubstitute(nullptr, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res;
        // Sorted by closeness to the pattern. FcFalse keeps fonts that add no new characters to
        // those before them, so no candidate is trimmed away.
        FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &res);
        for (int i = 0; set && i < set->nfont && !result; ++i) {
            FcCharSet* fcs = nullptr;
            FcChar8* file = nullptr;
            FcChar8* fam = nullptr;
            int index = 0;
            // Coverage is checked on fontconfig's data first, so that only fonts listing the
            // character are opened.
            if (FcPatternGetCharSet(set->fonts[i], FC_CHARSET, 0, &fcs) != FcResultMatch || !FcCharSetHasChar(fcs, cp))
                continue;
            if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
            FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &fam);
            FcPatternGetInteger(set->fonts[i], FC_INDEX, 0, &index);
            FontFace* f =
                Load(reinterpret_cast<const char*>(file), index, fam ? reinterpret_cast<const char*>(fam) : "");
            // The opened font has the last word; if it lacks the glyph, the search goes on.
            if (f && f->HasGlyph(cp)) result = f;
        }
        if (set) FcFontSetDestroy(set);
        // The pattern took its own reference to the set, so this one is released separately.
        FcCharSetDestroy(cs);
        FcPatternDestroy(pat);
    }
    m_anyFont[key] = result;
    return result;
}

FontFace* FontLibrary::ForChar(char32_t cp, hb_script_t script, const std::string& language, const std::string& family,
                               bool bold, bool italic) {
    const auto& chain = Chain(script, language, family, bold, italic);
    for (FontFace* f : chain)
        if (f->HasGlyph(cp)) return f;
    // Control characters and the replacement character are not worth a search through all
    // installed fonts.
    if (cp >= 0x20 && cp != 0xFFFD)
        if (FontFace* f = AnyFontWith(cp, bold, italic)) return f;
    // No font has the character: the first of the chain is returned, to draw its missing-glyph
    // box. The result is null when no font was found at all.
    return chain.empty() ? Primary(family, bold, italic) : chain.front();
}

}  // namespace engine
