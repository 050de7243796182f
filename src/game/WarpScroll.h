// WarpScroll: the warp list's scroll view; PosReset (bound in the scene) moves the list to its
// lower end on the next frame.
#pragma once

#include "engine/Component.h"

class WarpScroll : public engine::Component {
public:
    static void Register();
    void Update(float dt) override;
    void PosReset() { m_posReset = 1; }

private:
    int m_posReset = 0;
};
