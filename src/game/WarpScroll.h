// WarpScroll: the warp list's scroll view; PosReset (bound in the scene) moves the list to its
// lower end on the next frame, and a sign shows while part of the list lies below the visible area.
#pragma once

#include "engine/Component.h"

namespace engine {
class Object;
}

class WarpScroll : public engine::Component {
public:
    static void Register();
    void Update(float dt) override;
    void PosReset() { m_posReset = 1; }
    // Whether the list reaches below the visible area at its current position.
    bool MoreBelow() const;

private:
    int m_posReset = 0;
    engine::Object* m_moreBelow = nullptr;  // the sign that the list scrolls on
};
