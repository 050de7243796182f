// Glyphs rendered by FreeType into white-on-transparent atlas pages (SDL textures made on the main
// thread), tinted when drawn. One atlas per SDL renderer, shared by the texts that draw on it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct FontFace;

struct AtlasGlyph {
    int page = -1;                   // -1: nothing to draw (a space, or a glyph that could not be made)
    int x = 0, y = 0, w = 0, h = 0;  // texels in the page
    int left = 0, top = 0;           // bitmap offset from the pen, pixels, y up
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 1024;
    static constexpr int kMaxPages = 4;

    // The atlas of a renderer, made on first use; it lives while a text holds it.
    static std::shared_ptr<GlyphAtlas> For(SDL_Renderer* renderer);
    explicit GlyphAtlas(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at a pixel size, rendered on first use.
    const AtlasGlyph& Get(FontFace* face, uint32_t glyph, int pixelSize, bool bold, bool italic);
    // The page's texture with every glyph rendered so far uploaded.
    SDL_Texture* Page(int page);
    // Changes when the atlas was emptied (all pages full): cached glyph places are then stale.
    int Generation() const { return m_generation; }
    size_t GlyphCount() const { return m_glyphs.size(); }

private:
    struct Key {
        FontFace* face;
        uint32_t glyph;
        int pixels;
        int flags;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            size_t h = std::hash<const void*>()(k.face);
            h ^= (size_t(k.glyph) * 0x9E3779B97F4A7C15ull) + (size_t(k.pixels) << 20) + size_t(k.flags);
            return h;
        }
    };
    struct AtlasPage {
        SDL_Texture* texture = nullptr;
        std::vector<uint32_t> pixels;
        int shelfX = 0, shelfY = 0, shelfH = 0;
        int dirtyY0 = kPageSize, dirtyY1 = 0;
    };
    AtlasGlyph Render(FontFace* face, uint32_t glyph, int pixelSize, bool bold, bool italic);
    bool Place(int w, int h, int& page, int& x, int& y);
    void Reset();

    SDL_Renderer* m_renderer;
    std::vector<AtlasPage> m_pages;
    std::unordered_map<Key, AtlasGlyph, KeyHash> m_glyphs;
    int m_generation = 0;
};

}  // namespace engine
