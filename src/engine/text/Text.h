// The Text element: a UTF-8 text laid out in the object's rectangle (font, size, colour, alignment,
// line spacing, wrap and overflow, language, rich-text tags) and drawn from the glyph atlas.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/text/TextLayout.h"

struct SDL_Renderer;
struct SDL_Vertex;

namespace engine {

class GlyphAtlas;

enum class HorizontalWrapMode : int { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode : int { Truncate = 0, Overflow = 1 };
enum class FontStyle : int { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

class Text : public Graphic {
public:
    static void Register();
    Text();
    ~Text() override;

    void Draw(Renderer& r) override;
    std::string DisplayText() const override { return m_text; }

    void SetText(const std::string& text) { m_text = text; }
    const std::string& GetText() const { return m_text; }

    // The layout settings of this element, the box being its rectangle.
    TextSettings Settings() const;
    // The current layout; redone only when the text, a setting or the rectangle changed.
    const TextLayout& Layout();
    // Per code point of the text (markup included): x from the object's pivot in local units (so
    // x + width * pivot.x is the distance from the rectangle's left edge), advance and line.
    std::vector<CharInfo> CharacterInfo();
    // Size of the whole text unwrapped (width) and wrapped at the rectangle (height).
    float PreferredWidth();
    float PreferredHeight();
    int LayoutCount() const { return m_layoutCount; }  // layouts made so far (tests watch the cache)

    std::string m_text;
    std::string m_font;  // family; empty: the default sans
    float m_fontSize = 14;
    FontStyle m_fontStyle = FontStyle::Normal;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
    float m_lineSpacing = 1;
    HorizontalWrapMode m_horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode m_verticalOverflow = VerticalWrapMode::Truncate;
    bool m_richText = true;
    std::string m_language;

private:
    struct Quad {
        int page;
        float x0, y0, x1, y1;  // local units; y0 the top
        float u0, v0, u1, v1;
        uint16_t style;
        float texelScale;  // pixels per texel at the scale the quad was made for
        int w, h;          // texels
    };
    void BuildQuads(float pixelsPerUnit);

    TextLayout m_layout;
    std::string m_layoutText;
    TextSettings m_layoutSettings;
    bool m_layoutValid = false;
    int m_layoutCount = 0;

    std::shared_ptr<GlyphAtlas> m_atlas;
    SDL_Renderer* m_atlasRenderer = nullptr;
    std::vector<Quad> m_quads;
    bool m_quadsValid = false;
    float m_quadScale = 0;
    int m_quadGeneration = -1;
    std::vector<std::vector<SDL_Vertex>> m_vertices;  // per atlas page, reused each frame
    std::vector<std::vector<int>> m_indices;
};

}  // namespace engine
