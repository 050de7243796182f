// View 66, the top desk drawer's lock: four digit wheels before the clear; after it the same wheels
// turn letters and take a code of letters.
#pragma once

#include "game/rooms/DialLock.h"

class BG066 final : public LetterLock {
public:
    static void Register();

protected:
    int SymbolCount(size_t dial) const override;
    void ShowDial(size_t dial) override;
};
