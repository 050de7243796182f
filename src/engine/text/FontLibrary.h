// The system's fonts through fontconfig: faces loaded once (FreeType for glyphs, HarfBuzz for
// shaping), a fallback chain per script and the CJK face per language. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <hb.h>

typedef struct FT_LibraryRec_* FT_Library;
typedef struct FT_FaceRec_* FT_Face;

namespace engine {

struct FontFace {
    ~FontFace();
    std::string path;
    int index = 0;
    std::string family;
    bool bold = false, italic = false;  // what the face itself is (else bold/italic are synthetic)
    FT_Face ft = nullptr;
    hb_font_t* hb = nullptr;
    int upem = 1000;
    float ascender = 0.9f, descender = -0.25f;  // per em, y up
    int rasterPixels = 0;                       // the size the FreeType face is set to now

    bool HasGlyph(char32_t cp) const;
};

class FontLibrary {
public:
    static FontLibrary& Get();
    ~FontLibrary();

    // The face of an installed family in that style (the nearest weight and slant); nullptr when
    // the family is not installed.
    FontFace* Find(const std::string& family, bool bold, bool italic);
    // The face for drawing cp of a run of the given script: the first face of the script's
    // fallback chain that has it, then any installed font that has it, else the primary face.
    FontFace* ForChar(char32_t cp, hb_script_t script, const std::string& language, const std::string& family,
                      bool bold, bool italic);
    // The fallback chain for a script, language, family and style (cached).
    const std::vector<FontFace*>& Chain(hb_script_t script, const std::string& language, const std::string& family,
                                        bool bold, bool italic);
    // The requested family, or the default sans when it is missing or empty. Null only when the
    // machine has no fonts at all.
    FontFace* Primary(const std::string& family, bool bold, bool italic);

    // "Noto Sans CJK JP/SC/TC/KR" for a language tag ("ja", "zh-Hans", "zh-TW", "ko" ...).
    static std::string CjkFamily(const std::string& language);
    static constexpr const char* kDefaultFamily = "Noto Sans";

    FT_Library Ft() const { return m_ft; }

private:
    FontLibrary();
    FontFace* Load(const std::string& path, int index, const std::string& family);
    FontFace* AnyFontWith(char32_t cp, bool bold, bool italic);

    FT_Library m_ft = nullptr;
    bool m_fcOk = false;
    std::map<std::string, std::unique_ptr<FontFace>> m_faces;  // by path#index#style
    std::map<std::string, FontFace*> m_byFamily;               // by family#style (null: missing)
    std::map<std::string, std::vector<FontFace*>> m_chains;
    std::map<uint64_t, FontFace*> m_anyFont;    // cp + style -> face (null: none)
    std::map<std::string, hb_blob_t*> m_blobs;  // font files, shared by their faces
};

}  // namespace engine
