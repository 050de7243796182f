// SequenceLock: buttons whose last five presses are the code, newest first; presses before them do
// not matter.
#pragma once

#include "game/rooms/DialLock.h"

class SequenceLock : public DialLock {
public:
    static void Register();

    void OnClick(int no) override;

    static constexpr size_t PRESSES = 5;

protected:
    size_t DialCount() const override { return PRESSES; }
    int SymbolCount(size_t) const override { return 0; }
    void ShowDial(size_t) override {}
};
