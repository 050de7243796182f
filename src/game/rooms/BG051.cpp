/*
 * Runs two animations from one m_phase counter: 1 and 2 open the door, 11 and 12 play the leaving.
 * StartDraw or DoorClick picks the sequence, and Update plays the sound, starts the animation and
 * waits for its end.
 */
#include "game/rooms/BG051.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

using F = GlobalData::FLAG_ID;

void BG051::StartDraw() {
    RoomView::StartDraw();
    m_phase = 0;
    // The open flag is tested first, so the opening isn't played again on later visits.
    if (IsFlag(F::FLAG_ID_BG052_OPEN)) SetDrawObject(m_door);
    else if (IsFlag(F::FLAG_ID_BG052_SET_ITEM)) m_phase = 1;
}

void BG051::DoorClick() {
    OkSe();
    // Until the door is open, a tap leads to the lock's view instead.
    if (!IsFlag(F::FLAG_ID_BG052_OPEN)) {
        ChangeBG(52);
        return;
    }
    Block(true);
    m_phase = LEAVE_PHASE;
}

void BG051::Update(float) {
    switch (m_phase) {
    case 1:
        PlaySe(GLOBAL_SE_DOOR_OPEN_NO);
        AnimInt("Start", 1);
        m_phase = 2;
        break;
    case 2:
        if (!AnimFinished()) break;
        // The flag is set only when the animation has ended, before the save that follows.
        SetFlag(F::FLAG_ID_BG052_OPEN);
        m_phase = 0;
        Block(false);
        StartSaveData();
        break;
    case LEAVE_PHASE:
        PlaySe(GLOBAL_SE_DOOR_OPEN_NO);
        AnimInt("Start", 2);
        m_phase = LEAVE_PHASE + 1;
        break;
    case LEAVE_PHASE + 1:
        // Taps stay blocked: the ending leads back to the title.
        if (!AnimFinished()) break;
        if (m_scene) m_scene->StartScript(ENDING_SCRIPT);
        // Phase 0 keeps the script from being started again on the next Update.
        m_phase = 0;
        break;
    default: break;
    }
}

void BG051::Register() {
    engine::Registry::Get().Register<BG051>("BG051").Base("RoomView").Field("door", &BG051::m_door);
}
