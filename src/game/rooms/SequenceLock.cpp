/*
 * Shifts each press into a short history and has the inherited check compare it after every press.
 */
#include "game/rooms/SequenceLock.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"

void SequenceLock::OnClick(int no) {
    PlaySe(GLOBAL_SE_BUTTON_CLICK_NO);
    if (m_num.size() != PRESSES) m_num.assign(PRESSES, 0);
    // Runs from the last slot down; counting up would copy one value into every slot.
    for (size_t i = PRESSES - 1; i > 0; --i) m_num[i] = m_num[i - 1];
    m_num[0] = no;
    CheckSolution();
}

void SequenceLock::Register() { engine::Registry::Get().Register<SequenceLock>("SequenceLock").Base("DialLock"); }
