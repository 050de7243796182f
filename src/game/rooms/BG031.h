// View 31, the two small drawers under the lamp: the right one holds the remote, which is there
// again after the clear (found a second time under a flag of its own); the left one a card.
#pragma once

#include "game/rooms/RoomView.h"

class BG031 final : public RoomView {
public:
    static void Register();

    engine::Object* m_light = nullptr;
    engine::Object* m_left = nullptr;
    engine::Object* m_right = nullptr;
    engine::Object* m_leftItem = nullptr;
    engine::Object* m_rightItem = nullptr;

    // The remote lies in the right drawer.
    static bool RemoteThere();

protected:
    bool IsTaken(const rooms::Compartment& c) const override;
    void TakeFrom(const rooms::Compartment& c) override;
};
