// RuledLines: the rules of a lined page, one under each line that a text with the same settings
// would lay out in this object's rectangle, so the writing and the rules share one line pitch
// whatever the font measures.
#pragma once

#include <string>
#include <vector>

#include "engine/Graphic.h"
#include "engine/text/TextLayout.h"

namespace engine {

class RuledLines : public Graphic {
public:
    RuledLines() { m_raycastTarget = false; }
    void Draw(Renderer& r) override;
    // The rules' distances from the rectangle's top edge (y down): the bottom of each line box
    // that ends inside the rectangle.
    const std::vector<float>& RuleOffsets();

    static void Register();

    // The settings of the text that is written on the page.
    std::string m_font;
    float m_fontSize = 14;
    float m_lineSpacing = 1;
    float m_thickness = 1.5f;

private:
    std::vector<float> m_offsets;
    TextSettings m_laidFor;
    bool m_valid = false;
};

}  // namespace engine
