/*
 * Plays a door's opening once and then leaves it open. StartDraw picks the state from two flags,
 * Update runs the animation, and DoorClick reads the open flag to choose the destination.
 * RoomView's m_phase is reused as the step: 1 to start, 2 while the animation runs.
 */
#include "game/rooms/DoorView.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"

void DoorView::StartDraw() {
    RoomView::StartDraw();
    m_phase = 0;
    if (IsFlag(m_openFlag)) SetDrawObject(m_door);
    else if (IsFlag(m_setFlag)) m_phase = 1;
}

void DoorView::Update(float) {
    if (m_phase == 1) {
        PlaySe(GLOBAL_SE_DOOR_OPEN_NO);
        AnimTrigger("Start");
        m_phase = 2;
    } else if (m_phase == 2 && AnimFinished()) {
        // Set before the save starts, so the saved state has the door open and later entries skip
        // the animation.
        SetFlag(m_openFlag);
        m_phase = 0;
        Block(false);
        StartSaveData();
    }
}

void DoorView::DoorClick() {
    OkSe();
    ChangeBG(IsFlag(m_openFlag) ? m_openTo : m_closedTo);
}

void DoorView::Register() {
    engine::Registry::Get()
        .Register<DoorView>("DoorView")
        .Base("RoomView")
        .Field("setFlag", &DoorView::m_setFlag)
        .Field("openFlag", &DoorView::m_openFlag)
        .Field("openTo", &DoorView::m_openTo)
        .Field("closedTo", &DoorView::m_closedTo)
        .Field("door", &DoorView::m_door);
}
