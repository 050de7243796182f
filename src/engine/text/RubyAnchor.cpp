/*
 * Places the object from the base text's current layout, worked out afresh on each call, so it
 * follows changes to the text, its size or its position. It does nothing while the base, either
 * object or the characters are absent.
 */
#include "engine/text/RubyAnchor.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"

namespace engine {

void RubyAnchor::Place() {
    Object* self = GetObject();
    if (!m_base || !self || !m_base->GetObject()) return;
    Object* base = m_base->GetObject();
    std::vector<CharInfo> chars = m_base->CharacterInfo();
    if (chars.empty()) return;
    int last = int(chars.size()) - 1;
    int a = std::clamp(m_start, 0, last);
    // The end is exclusive, so 2 to 4 covers characters 2 and 3; an empty range falls back to the
    // one at a.
    int b = std::clamp(m_end - 1, a, last);
    float x0 = chars[a].x, x1 = chars[b].x + chars[b].advance;
    if (x1 < x0) std::swap(x0, x1);  // right-to-left bases
    const TextLayout& layout = m_base->Layout();
    int line = std::clamp(chars[a].line, 0, std::max(0, layout.LineCount() - 1));
    float top = layout.lines.empty() ? 0 : layout.lines[line].top;
    Rect br = base->LocalRect();
    Vec2 bs = base->LocalScale();
    // Layout tops are measured down from the rect's top edge, while local y runs up.
    float lineTopY = (br.y + br.h - top) * bs.y;
    Vec2 size = self->Size();
    Vec2 pivot = self->Pivot();
    Vec2 p = base->LocalPosition();
    self->SetLocalPosition(
        {p.x + (x0 + x1) / 2 * bs.x + (pivot.x - 0.5f) * size.x, p.y + lineTopY + m_gap + pivot.y * size.y});
}

void RubyAnchor::Register() {
    Registry::Get()
        .Register<RubyAnchor>("RubyAnchor")
        .Field("base", &RubyAnchor::m_base)
        .Field("start", &RubyAnchor::m_start)
        .Field("end", &RubyAnchor::m_end)
        .Field("gap", &RubyAnchor::m_gap);
}

}  // namespace engine
