// Keeps a small reading (this object's Text) centred above characters [start, end) of a base Text,
// from the base's per-character positions; the two objects share a parent.
#pragma once

#include "engine/Component.h"

namespace engine {

class Text;

class RubyAnchor : public Component {
public:
    static void Register();
    void LateUpdate(float dt) override { Place(); }
    void Start() override { Place(); }
    void Place();

    Text* m_base = nullptr;
    int m_start = 0;  // code points of the base text, end exclusive
    int m_end = 0;
    float m_gap = 0;  // space between the base line's top and the reading
};

}  // namespace engine
