// View 62, the tub up close: once filled, key 3 floats up.
#pragma once

#include "game/rooms/RoomView.h"

class BG062 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void OnClick() override;

    engine::Object* m_water = nullptr;
    engine::Object* m_Item = nullptr;  // shown once the key has been taken
};
