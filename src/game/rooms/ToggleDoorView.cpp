/*
 * Flips a door on taps at its own hotspot and passes other taps to RoomView. StartDraw reads
 * m_doorOpen without resetting it, so the door looks as it was left when the view is entered
 * again.
 */
#include "game/rooms/ToggleDoorView.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"

void ToggleDoorView::StartDraw() {
    RoomView::StartDraw();
    SetActive(m_door, m_doorOpen);
}

void ToggleDoorView::OnClick(int no) {
    if (no != m_toggleNo) {
        RoomView::OnClick(no);
        return;
    }
    m_doorOpen = !m_doorOpen;
    SetActive(m_door, m_doorOpen);
    PlaySe(m_doorOpen ? GLOBAL_SE_TANA_OPEN_NO : GLOBAL_SE_TANA_CLOSE_NO);
}

void ToggleDoorView::Register() {
    engine::Registry::Get()
        .Register<ToggleDoorView>("ToggleDoorView")
        .Base("RoomView")
        .Field("toggleNo", &ToggleDoorView::m_toggleNo)
        .Field("door", &ToggleDoorView::m_door)
        .State("m_doorOpen", &ToggleDoorView::m_doorOpen);
}
