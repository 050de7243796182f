/*
 * Lays out a string, turns its glyphs into quads in local units and draws them from the shared
 * glyph atlas. Draw runs these stages in order and reuses earlier results: the layout while text
 * and settings are unchanged, the quads while the layout, the pixel scale and the atlas generation
 * are unchanged. Colours and the transform are applied at draw time, so a fade or a move needs no
 * rebuild. Offscreen, upright text is blitted glyph by glyph; otherwise the quads are gathered
 * into one triangle batch per atlas page.
 */
#include "engine/text/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {

namespace {
// Clamps first, so out-of-range colours cannot wrap round; 0.5 becomes 128.
Uint8 Byte(float f) { return Uint8(std::lround(std::clamp(f, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

Text::Text() = default;
Text::~Text() = default;

TextSettings Text::Settings() const {
    TextSettings s;
    s.font = m_font;
    s.fontSize = m_fontSize;
    s.bold = m_fontStyle == FontStyle::Bold || m_fontStyle == FontStyle::BoldAndItalic;
    s.italic = m_fontStyle == FontStyle::Italic || m_fontStyle == FontStyle::BoldAndItalic;
    s.lineSpacing = m_lineSpacing;
    s.alignment = m_alignment;
    s.wrap = m_horizontalOverflow == HorizontalWrapMode::Wrap;
    s.truncate = m_verticalOverflow == VerticalWrapMode::Truncate;
    if (Object* o = GetObject()) {
        s.width = o->Size().x;
        s.height = o->Size().y;
    }
    s.richText = m_richText;
    s.language = m_language.empty() ? DefaultTextLanguage() : m_language;
    return s;
}

const TextLayout& Text::Layout() {
    TextSettings s = Settings();
    // Settings are gathered anew on each call, so a resized object or a changed default language
    // shows up here as a difference. The new layout makes the quads stale as well.
    if (!m_layoutValid || s != m_layoutSettings || m_text != m_layoutText) {
        m_layout = LayoutText(m_text, s);
        m_layoutSettings = s;
        m_layoutText = m_text;
        m_layoutValid = true;
        m_quadsValid = false;
        ++m_layoutCount;
    }
    return m_layout;
}

std::vector<CharInfo> Text::CharacterInfo() {
    std::vector<CharInfo> out = Layout().chars;
    // Layout x starts at the rect's left edge; adding it gives the object's local space. Only the
    // copy is changed, not the cached layout.
    float left = GetObject() ? GetObject()->LocalRect().x : 0;
    for (CharInfo& c : out) c.x += left;
    return out;
}

float Text::PreferredWidth() {
    TextSettings s = Settings();
    // Measured without wrapping, so the object's present width does not limit the answer. The
    // cached layout is untouched.
    s.wrap = false;
    s.truncate = false;
    return MeasureText(m_text, s).width;
}

float Text::PreferredHeight() {
    TextSettings s = Settings();
    // Wrapping stays as set, because the height depends on how many lines the width gives.
    s.truncate = false;
    return MeasureText(m_text, s).height;
}

// Needs m_atlas set, a current m_layout and an owning object; Draw sees to all three.
void Text::BuildQuads(float pixelsPerUnit) {
    m_quads.clear();
    int generation = m_atlas->Generation();
    Rect local = GetObject()->LocalRect();
    for (const LaidGlyph& g : m_layout.glyphs) {
        // Glyphs are rastered at their size on screen: size 20 at 1.5 pixels per unit asks for 30
        // pixels.
        int px = std::max(1, int(std::lround(g.size * pixelsPerUnit)));
        const AtlasGlyph& ag = m_atlas->Get(g.face, g.glyph, px, g.bold, g.italic);
        // Spaces and failed glyphs have no page. The entry is read in full before the next Get,
        // which may empty the atlas and end the reference.
        if (ag.page < 0) continue;
        // Above the atlas's largest raster the glyph is stretched: units per texel from the real size.
        float pxReal = std::min(float(px), 256.0f);
        // Size 20 rastered at 30 gives 0.667 units per texel. Size 400 at scale 1 is capped at 256
        // and gives 1.5625.
        float u = g.size / pxReal;
        Quad q;
        q.page = ag.page;
        q.x0 = local.x + g.x + ag.left * u;
        // g.y runs down from the rect's top while local y runs up, so y0 is the upper edge and y1
        // the lower.
        q.y0 = local.y + local.h - g.y + ag.top * u;
        q.x1 = q.x0 + ag.w * u;
        q.y1 = q.y0 - ag.h * u;
        float inv = 1.0f / GlyphAtlas::kPageSize;
        q.u0 = ag.x * inv;
        q.v0 = ag.y * inv;
        q.u1 = (ag.x + ag.w) * inv;
        q.v1 = (ag.y + ag.h) * inv;
        q.style = g.style;
        // Screen pixels per texel: 1 when the raster matches the drawn size, 1.5625 for the capped
        // case above.
        q.texelScale = u * pixelsPerUnit;
        q.w = ag.w;
        q.h = ag.h;
        m_quads.push_back(q);
    }
    // Another text may have emptied the atlas while these glyphs were added: build again next time.
    m_quadsValid = generation == m_atlas->Generation();
    m_quadScale = pixelsPerUnit;
    m_quadGeneration = m_atlas->Generation();
}

void Text::Draw(Renderer& r) {
    Object* o = GetObject();
    if (!o || m_text.empty()) return;
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    SDL_Renderer* sdl = r.Sdl();
    // Atlas textures belong to one renderer, so a different renderer needs its own atlas and new
    // quads.
    if (!m_atlas || m_atlasRenderer != sdl) {
        m_atlas = GlyphAtlas::For(sdl);
        m_atlasRenderer = sdl;
        m_quadsValid = false;
    }
    Affine xf = o->WorldTransform();
    Vec2 sc = xf.Scale();
    // The larger axis sets the raster size, so uneven scaling shrinks texels on the other axis
    // rather than stretching them.
    float ppu = r.PixelsPerUnit() * std::max(std::fabs(sc.x), std::fabs(sc.y));
    if (ppu <= 0) return;
    // The generation is checked because another text can empty the shared atlas between two draws,
    // leaving these quads pointing at old places.
    if (!m_quadsValid || std::fabs(ppu - m_quadScale) > 1e-4f || m_quadGeneration != m_atlas->Generation()) {
        BuildQuads(ppu);
        if (!m_quadsValid) BuildQuads(ppu);  // the atlas was emptied half-way: once more on the fresh one
    }

    // Colours per style: a tagged colour replaces the element's colour but keeps its alpha and the
    // widget tint, so fades and press tints reach it.
    Color base = DrawColor();
    std::vector<SDL_Color> colors(layout.styles.size());
    for (size_t i = 0; i < colors.size(); ++i) {
        const TextStyle& st = layout.styles[i];
        Color c = st.hasColor ? st.color * Color{m_tint.r, m_tint.g, m_tint.b, base.a} : base;
        colors[i] = SDL_Color{Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
    }

    // Local units to SDL pixels: the world transform, then the view.
    Vec2 origin = r.WorldToPixel(xf.Apply({0, 0}));
    // The images of the two unit vectors, less the origin, let toPixel map a point with a few
    // multiplications. Unrotated at 2 pixels per unit, ex is (2, 0) and ey is (0, -2), since pixel
    // y runs down.
    Vec2 ex = r.WorldToPixel(xf.Apply({1, 0})) - origin;
    Vec2 ey = r.WorldToPixel(xf.Apply({0, 1})) - origin;
    // Rotated, skewed or mirrored text fails this test and takes the general path.
    bool axisAligned = std::fabs(ex.y) < 1e-4f && std::fabs(ey.x) < 1e-4f && ex.x > 0 && ey.y < 0;
    auto toPixel = [&](float x, float y) {
        return SDL_FPoint{origin.x + ex.x * x + ey.x * y, origin.y + ex.y * x + ey.y * y};
    };

    // Software drawing: upright glyphs are plain blits, far cheaper per pixel than triangles.
    if (axisAligned && r.IsOffscreen()) {
        SDL_Texture* lastTex = nullptr;
        SDL_Color lastColor{0, 0, 0, 0};
        for (const Quad& q : m_quads) {
            SDL_Color c = colors[q.style < colors.size() ? q.style : 0];
            if (c.a == 0) continue;
            SDL_Texture* tex = m_atlas->Page(q.page);
            if (!tex) continue;
            // Colour and alpha modulation are state of the texture, so they are set only when the
            // texture or colour changes.
            if (tex != lastTex || c.r != lastColor.r || c.g != lastColor.g || c.b != lastColor.b ||
                c.a != lastColor.a) {
                SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
                SDL_SetTextureAlphaMod(tex, c.a);
                lastTex = tex;
                lastColor = c;
            }
            SDL_FPoint tl = toPixel(q.x0, q.y0);
            // Turns the texture coordinates back into whole texels: 0.25 of a 1024 page is texel
            // 256.
            SDL_Rect src{int(std::lround(q.u0 * GlyphAtlas::kPageSize)), int(std::lround(q.v0 * GlyphAtlas::kPageSize)),
                         q.w, q.h};
            SDL_FRect dst{std::round(tl.x), std::round(tl.y), q.w * q.texelScale, q.h * q.texelScale};
            SDL_RenderCopyF(sdl, tex, &src, &dst);
        }
        return;
    }

    // Clearing the inner lists keeps their memory for the next frame; lists of pages no longer
    // used just stay empty.
    for (auto& v : m_vertices) v.clear();
    for (auto& v : m_indices) v.clear();
    for (const Quad& q : m_quads) {
        // Both arrays grow together, as they are indexed by the same page number.
        if (q.page >= int(m_vertices.size())) {
            m_vertices.resize(q.page + 1);
            m_indices.resize(q.page + 1);
        }
        SDL_Color c = colors[q.style < colors.size() ? q.style : 0];
        if (c.a == 0) continue;
        SDL_FPoint p[4];
        if (axisAligned) {
            // Whole pixels keep small glyphs sharp.
            SDL_FPoint tl = toPixel(q.x0, q.y0);
            float x0 = std::round(tl.x), y0 = std::round(tl.y);
            float w = q.w * q.texelScale, h = q.h * q.texelScale;
            p[0] = {x0, y0};
            p[1] = {x0 + w, y0};
            p[2] = {x0 + w, y0 + h};
            p[3] = {x0, y0 + h};
        } else {
            p[0] = toPixel(q.x0, q.y0);
            p[1] = toPixel(q.x1, q.y0);
            p[2] = toPixel(q.x1, q.y1);
            p[3] = toPixel(q.x0, q.y1);
        }
        auto& verts = m_vertices[q.page];
        // Indices count from the page's own first vertex: its second glyph has base 4 and adds 4,
        // 5, 6 and 4, 6, 7.
        int base = int(verts.size());
        verts.push_back(SDL_Vertex{p[0], c, {q.u0, q.v0}});
        verts.push_back(SDL_Vertex{p[1], c, {q.u1, q.v0}});
        verts.push_back(SDL_Vertex{p[2], c, {q.u1, q.v1}});
        verts.push_back(SDL_Vertex{p[3], c, {q.u0, q.v1}});
        auto& idx = m_indices[q.page];
        for (int k : {0, 1, 2, 0, 2, 3}) idx.push_back(base + k);
    }
    for (size_t page = 0; page < m_vertices.size(); ++page) {
        if (m_vertices[page].empty()) continue;
        // Page uploads waiting glyph rows, so it has to come before the draw call that samples
        // them.
        SDL_Texture* tex = m_atlas->Page(int(page));
        if (!tex) continue;
        // Vertex colours carry the tint here; a modulation left by the blit path must not.
        Uint8 mr, mg, mb, ma;
        SDL_GetTextureColorMod(tex, &mr, &mg, &mb);
        SDL_GetTextureAlphaMod(tex, &ma);
        if (mr != 255 || mg != 255 || mb != 255) SDL_SetTextureColorMod(tex, 255, 255, 255);
        if (ma != 255) SDL_SetTextureAlphaMod(tex, 255);
        SDL_RenderGeometry(sdl, tex, m_vertices[page].data(), int(m_vertices[page].size()), m_indices[page].data(),
                           int(m_indices[page].size()));
    }
}

void Text::Register() {
    Registry::Get()
        .Register<Text>("Text")
        .Field("text", &Text::m_text)
        .Field("font", &Text::m_font)
        .Field("fontSize", &Text::m_fontSize)
        .Field("fontStyle", &Text::m_fontStyle)
        .Field("color", &Text::m_color)
        .Field("alignment", &Text::m_alignment)
        .Field("lineSpacing", &Text::m_lineSpacing)
        .Field("horizontalOverflow", &Text::m_horizontalOverflow)
        .Field("verticalOverflow", &Text::m_verticalOverflow)
        .Field("richText", &Text::m_richText)
        .Field("language", &Text::m_language)
        .Field("raycastTarget", &Text::m_raycastTarget);
}

}  // namespace engine
