/*
 * Rasterises glyphs with FreeType on first request, packs them into pages held in memory, and
 * copies changed rows to SDL textures only when a page is asked for. Get looks in the cache,
 * Render makes the bitmap, Place finds it a spot, and Page uploads. Pages and cached glyphs are
 * valid only together: when the pages run out, Reset drops both and raises the generation. Code
 * that keeps glyph places must therefore compare Generation and fetch them again when it has
 * moved.
 */
#include "engine/text/GlyphAtlas.h"

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <map>

#include "engine/Log.h"
#include "engine/text/FontLibrary.h"

namespace engine {

namespace {
// An empty texel right of and below a glyph, so linear filtering does not pick up its neighbour.
constexpr int kPad = 1;
constexpr int kMaxGlyphPixels = 256;  // larger text is drawn from a scaled-up raster
}  // namespace

std::shared_ptr<GlyphAtlas> GlyphAtlas::For(SDL_Renderer* renderer) {
    // Texts hold the atlas; they all go with the world, before the engine drops its renderer, so
    // the textures are freed while their renderer still exists.
    static std::map<SDL_Renderer*, std::weak_ptr<GlyphAtlas>> atlases;
    // The map holds weak pointers and so keeps no atlas alive; an expired entry is filled with a
    // new atlas.
    auto& slot = atlases[renderer];
    auto atlas = slot.lock();
    if (!atlas) {
        atlas = std::make_shared<GlyphAtlas>(renderer);
        slot = atlas;
    }
    return atlas;
}

GlyphAtlas::~GlyphAtlas() {
    for (AtlasPage& p : m_pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

void GlyphAtlas::Reset() {
    for (AtlasPage& p : m_pages)
        if (p.texture) SDL_DestroyTexture(p.texture);
    m_pages.clear();
    m_glyphs.clear();
    ++m_generation;
}

// Packs left to right in shelves on the last page only. With shelfX at 1010, a glyph 20 wide needs
// 1031 texels, so a new shelf starts below the tallest glyph of the old one. The size check up
// front means the second attempt, on a fresh page, fits.
bool GlyphAtlas::Place(int w, int h, int& page, int& x, int& y) {
    if (w + kPad > kPageSize || h + kPad > kPageSize) return false;
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!m_pages.empty()) {
            AtlasPage& p = m_pages.back();
            if (p.shelfX + w + kPad > kPageSize) {  // next shelf
                p.shelfY += p.shelfH;
                p.shelfX = 0;
                p.shelfH = 0;
            }
            if (p.shelfY + h + kPad <= kPageSize) {
                page = int(m_pages.size()) - 1;
                x = p.shelfX;
                y = p.shelfY;
                p.shelfX += w + kPad;
                p.shelfH = std::max(p.shelfH, h + kPad);
                return true;
            }
        }
        if (int(m_pages.size()) >= kMaxPages) Reset();
        AtlasPage np;
        // White with zero alpha, so filtered glyph edges fade out without a dark fringe.
        np.pixels.assign(size_t(kPageSize) * kPageSize, 0x00FFFFFFu);
        m_pages.push_back(std::move(np));
    }
    return false;
}

AtlasGlyph GlyphAtlas::Render(FontFace* face, uint32_t glyph, int pixelSize, bool bold, bool italic) {
    AtlasGlyph out;
    if (!face || !face->ft) return out;
    FT_Face ft = face->ft;
    if (face->rasterPixels != pixelSize) {
        if (FT_Set_Pixel_Sizes(ft, 0, FT_UInt(pixelSize)) != 0) return out;
        face->rasterPixels = pixelSize;
    }
    if (FT_Load_Glyph(ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return out;
    FT_GlyphSlot slot = ft->glyph;
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        if (italic) {
            // In 16.16 fixed point 0x3800 is 0.21875: a point 100 units up moves about 22 to the
            // right.
            FT_Matrix shear{0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
            FT_Outline_Transform(&slot->outline, &shear);
        }
        // The strength is in 1/64 pixel and comes to 1/24 of the size: at 48 pixels it is 128, or
        // 2 pixels.
        if (bold) FT_Outline_Embolden(&slot->outline, FT_Pos(pixelSize * 64 / 24));
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return out;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0 || bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out;
    int w = int(bm.width), h = int(bm.rows), page = 0, x = 0, y = 0;
    int generation = m_generation;
    if (!Place(w, h, page, x, y)) return out;
    if (generation != m_generation) return out;  // the atlas was emptied: the caller retries next frame
    AtlasPage& p = m_pages[page];
    for (int row = 0; row < h; ++row) {
        // Rows are stepped by pitch, which may differ from the width.
        const unsigned char* s = bm.buffer + row * bm.pitch;
        uint32_t* d = p.pixels.data() + size_t(y + row) * kPageSize + x;
        for (int col = 0; col < w; ++col) d[col] = (uint32_t(s[col]) << 24) | 0x00FFFFFFu;
    }
    p.dirtyY0 = std::min(p.dirtyY0, y);
    p.dirtyY1 = std::max(p.dirtyY1, y + h);
    out.page = page;
    out.x = x;
    out.y = y;
    out.w = w;
    out.h = h;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    return out;
}

const AtlasGlyph& GlyphAtlas::Get(FontFace* face, uint32_t glyph, int pixelSize, bool bold, bool italic) {
    // A request for 400 pixels gets the 256 raster, so the caller has to stretch it.
    pixelSize = std::clamp(pixelSize, 1, kMaxGlyphPixels);
    Key key{face, glyph, pixelSize, (bold ? 1 : 0) | (italic ? 2 : 0)};
    auto it = m_glyphs.find(key);
    if (it != m_glyphs.end()) return it->second;
    int generation = m_generation;
    AtlasGlyph g = Render(face, glyph, pixelSize, bold, italic);
    if (generation != m_generation) {
        static const AtlasGlyph none;
        return none;
    }
    // Empty results are stored too, so a space is not rendered again. The reference survives later
    // inserts, but not Reset.
    return m_glyphs.emplace(key, g).first->second;
}

SDL_Texture* GlyphAtlas::Page(int page) {
    if (page < 0 || page >= int(m_pages.size())) return nullptr;
    AtlasPage& p = m_pages[page];
    if (!p.texture) {
        p.texture =
            SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!p.texture) {
            Log(std::string("text: cannot make a glyph texture: ") + SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
        // A new texture has no defined content, so the whole page is uploaded, including glyphs
        // placed before the texture existed.
        p.dirtyY0 = 0;
        p.dirtyY1 = kPageSize;
    }
    if (p.dirtyY1 > p.dirtyY0) {
        SDL_Rect r{0, p.dirtyY0, kPageSize, p.dirtyY1 - p.dirtyY0};
        SDL_UpdateTexture(p.texture, &r, p.pixels.data() + size_t(p.dirtyY0) * kPageSize, kPageSize * 4);
        p.dirtyY0 = kPageSize;
        p.dirtyY1 = 0;
    }
    return p.texture;
}

}  // namespace engine
