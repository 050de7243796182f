#include "shell/CreditScene.h"

#include <cstdio>
#include <string>

#include "config/Config.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "engine/ui/ScrollRect.h"
#include "shell/CreditListTouchEvent.h"
#include "shell/ScreenText.h"
#include "state/GlobalData.h"

void CreditScene::Start() {
    ParentScene::Start();
    for (size_t i = 0; i < m_touchEvent.size(); ++i) {
        CreditListTouchEvent* entry = m_touchEvent[i];
        if (!entry) continue;
        entry->SetCreditScene(this);
        entry->SetNo(int(i));
        entry->SetScrollRect(m_mainScroll);
        // Each entry names its link: "ST_CREDIT_LINK" and the link number in two digits.
        char id[24];
        std::snprintf(id, sizeof id, "ST_CREDIT_LINK%02d", int(i));
        if (engine::Object* o = entry->GetObject())
            if (auto* label = o->GetComponentInChildren<engine::Text>(true)) SetText(label, id);
    }
    SetText("PresentedText", "ST_CREDIT001");
    SetText("ImageText", "ST_CREDIT002");
    SetText("FontText", "ST_CREDIT003");
    SetText("SoundText", "ST_CREDIT004");
    SetText("HonnyakuText", "ST_CREDIT005");
    SetText("HonnyakuName", "ST_CREDIT006");
    SetText("CDText", "ST_CREDIT007");
    // The list's heading, its hint, the people lines and the software section.
    SetText("CreditTitle", "ST_TITLE003");
    SetText("CreditHint", "ST_CREDIT009");
    SetText("CDName", "ST_CREDIT006");
    SetText("ImageName", "ST_CREDIT006");
    SetText("SoftwareText", "ST_CREDIT008");
    m_phase = CREDIT_SCENE_BI_WAIT_PHASE;
    SetLoadingVisible(false);
    BWIn(FADE_TIME);
}

void CreditScene::Update(float) {
    switch (m_phase) {
    case CREDIT_SCENE_BI_WAIT_PHASE:
        if (IsBWOIEnd()) m_phase = CREDIT_SCENE_BUTTON_WAIT_PHASE;
        break;
    case CREDIT_SCENE_BUTTON_WAIT_PHASE:
        if (m_backClick) {
            BlackOut(FADE_TIME);
            m_phase = CREDIT_SCENE_EXIT_BO_WAIT_PHASE;
        }
        break;
    case CREDIT_SCENE_EXIT_BO_WAIT_PHASE:
        // Asked again every frame until the root controller replaces the scene.
        if (IsBWOIEnd()) NextScene(TITLE_SCENE_ID);
        break;
    default: break;
    }
}

void CreditScene::OnBackClick() {
    if (m_phase != CREDIT_SCENE_BUTTON_WAIT_PHASE) return;
    KetteiSePlay();
    m_backClick = true;
}

void CreditScene::OnLinkClick(int no) {
    KetteiSePlay();
    if (no >= 0 && no < config::CREDIT_LINK_COUNT)
        engine::platform::OpenURL(std::string(config::CREDIT_LINK_URLS[size_t(no)]));
}

void CreditScene::Register() {
    engine::Registry::Get()
        .Register<CreditScene>("CreditScene")
        .Base("ParentScene")
        .Field("touchEvent", &CreditScene::m_touchEvent)
        .Field("mainScroll", &CreditScene::m_mainScroll)
        .State("m_phase", &CreditScene::m_phase)
        .State("m_backClick", &CreditScene::m_backClick)
        .Op("OnBackClick", &CreditScene::OnBackClick)
        .Op("OnLinkClick", &CreditScene::OnLinkClick);
}
