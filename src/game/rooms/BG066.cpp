/*
 * Switches the inherited letter wheels to digits until the clear, overriding just the symbol count
 * and the drawing.
 */
#include "game/rooms/BG066.h"

#include "engine/Registry.h"
#include "engine/text/Text.h"

// Count and drawing must switch together: a digit wheel wraps from 9 to 0.
int BG066::SymbolCount(size_t dial) const { return IsClear() ? LetterLock::SymbolCount(dial) : 10; }

void BG066::ShowDial(size_t dial) {
    if (IsClear()) {
        LetterLock::ShowDial(dial);
        return;
    }
    if (dial < m_text.size() && m_text[dial]) m_text[dial]->SetText(std::to_string(m_num[dial]));
}

void BG066::Register() { engine::Registry::Get().Register<BG066>("BG066").Base("LetterLock"); }
