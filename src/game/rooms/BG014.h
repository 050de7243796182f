// View 14, the writing desk: its top drawer holds the book before the clear and a card after it,
// with the lock's second code (letters) and flags of its own; the bottom drawer holds the black tower.
#pragma once

#include "game/rooms/RoomView.h"

class BG014 final : public RoomView {
public:
    static void Register();

    void StartDraw() override;

    engine::Object* m_up = nullptr;
    engine::Object* m_down = nullptr;
    engine::Object* m_upItem = nullptr;
    engine::Object* m_upItem2 = nullptr;
    engine::Object* m_downItem = nullptr;
    engine::Object* m_light = nullptr;

protected:
    bool IsUnlocked(const rooms::Compartment& c) const override;
    bool IsTaken(const rooms::Compartment& c) const override;
    bool NeedsOpening(const rooms::Compartment& c) const override;
    void MarkOpened(const rooms::Compartment& c) override;
    void TakeFrom(const rooms::Compartment& c) override;

private:
    static bool IsTop(const rooms::Compartment& c) { return c.index == 1; }
};
