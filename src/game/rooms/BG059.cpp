/*
 * Works a one-way switch: the flag decides the picture on entry and makes later taps do nothing.
 */
#include "game/rooms/BG059.h"

#include "engine/Registry.h"
#include "shell/GlobalDataDefine.h"
#include "state/GlobalData.h"

void BG059::StartDraw() {
    RoomView::StartDraw();
    SetActive(m_switch, IsFlag(GlobalData::FLAG_ID_BG060_SWITCH_ON));
}

void BG059::OnClick() {
    if (IsFlag(GlobalData::FLAG_ID_BG060_SWITCH_ON)) return;
    PlaySe(GLOBAL_SE_SWITCH_NO);
    SetActive(m_switch, true);
    // The dials are reset once only, because the flag set below ends every later tap at the top.
    if (m_bg068) m_bg068->NumberReset();
    SetFlag(GlobalData::FLAG_ID_BG060_SWITCH_ON);
    StartSaveData();
}

void BG059::Register() {
    engine::Registry::Get()
        .Register<BG059>("BG059")
        .Base("RoomView")
        .Field("switch", &BG059::m_switch)
        .Field("bg068", &BG059::m_bg068);
}
