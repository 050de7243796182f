/*
 * Draws horizontal rules where lines of text would end. RuleOffsets lays out blank lines with the
 * text's settings and keeps the result until the settings or the object's size change. Draw turns
 * each offset into a thin rectangle.
 */
#include "engine/ui/RuledLines.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"

namespace engine {

const std::vector<float>& RuledLines::RuleOffsets() {
    TextSettings s;
    s.font = m_font;
    s.fontSize = m_fontSize;
    s.lineSpacing = m_lineSpacing;
    s.alignment = TextAnchor::UpperLeft;
    s.wrap = false;
    s.truncate = false;
    if (Object* o = GetObject()) {
        s.width = o->Size().x;
        s.height = o->Size().y;
    }
    // The returned reference is to the member, so a later call with other settings changes its
    // contents.
    if (m_valid && s == m_laidFor) return m_offsets;
    m_offsets.clear();
    m_laidFor = s;
    m_valid = true;
    // Empty lines laid out as a text would be: enough of them to pass the bottom edge.
    const float guess = std::max(1.0f, s.fontSize * std::max(s.lineSpacing, 0.1f));
    const int n = std::clamp(int(std::ceil(s.height / guess)) + 2, 1, 400);
    const TextLayout layout = LayoutText(std::string(size_t(n), '\n'), s);
    for (const LineInfo& line : layout.lines) {
        const float bottom = line.top + line.height;
        // A line that only partly fits gets no rule.
        if (bottom > s.height) break;
        m_offsets.push_back(bottom);
    }
    return m_offsets;
}

void RuledLines::Draw(Renderer& r) {
    Object* o = GetObject();
    const Rect local = o->LocalRect();
    const Affine xf = o->WorldTransform();
    // Offsets run down while local y runs up. With y at 0, height 100, offset 20 and thickness 2,
    // the rule spans 79 to 81, centred on 80.
    for (float y : RuleOffsets())
        r.FillRect(xf, {local.x, local.y + local.h - y - m_thickness / 2, local.w, m_thickness}, DrawColor());
}

void RuledLines::Register() {
    Registry::Get()
        .Register<RuledLines>("RuledLines")
        .Field("font", &RuledLines::m_font)
        .Field("fontSize", &RuledLines::m_fontSize)
        .Field("lineSpacing", &RuledLines::m_lineSpacing)
        .Field("thickness", &RuledLines::m_thickness)
        .Field("color", &RuledLines::m_color);
}

}  // namespace engine
