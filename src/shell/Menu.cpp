#include "shell/Menu.h"

#include <cmath>
#include <string>

#include "config/Config.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "shell/ParentScene.h"
#include "shell/ScreenText.h"
#include "state/GlobalData.h"

namespace {
const char* const kChangeTextIds[10] = {"ST_MENU007", "ST_MENU008", "ST_MENU009", "ST_MENU024", "ST_MAIN009",
                                        "ST_MENU014", "ST_MENU020", "ST_MENU021", "ST_MENU027", "ST_MENU032"};

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

void SetUsable(engine::Button* b, bool usable) {
    if (b) b->SetInteractable(usable);
}
}  // namespace

void Menu::Start() {
    ChaneText();
    screens::SetActive(m_adBg, false);
    for (engine::Object* page : m_info) screens::SetActive(page, false);
}

void Menu::ChaneText() {
    for (size_t i = 0; i < m_changeText.size() && i < 10; ++i) ParentScene::SetText(m_changeText[i], kChangeTextIds[i]);
    for (size_t i = 0; i < m_infoText.size(); ++i) {
        if (i + 1 == m_infoText.size()) ParentScene::SetText(m_infoText[i], "ST_MENU019");
        else ParentScene::SetText(m_infoText[i], Numbered("ST_MENU0", int(i) + 11));
    }
    SetFpsText();
    SetStoryText();
}

void Menu::MenuStart(ParentScene* scene, bool game) {
    m_ret = MENU_RETURN_NON;
    m_scene = scene;
    const bool cleared = GlobalData::IsFlag(GlobalData::FLAG_ID_CLEAR);
    SetUsable(m_answerButton, game && !cleared);
    SetUsable(m_answerButton2, game && cleared);
    SetUsable(m_titleButton, game);
    TakeSettings();
    ShowMarks(m_bgmVolume, m_bgmVolumeNon, m_bgm);
    ShowMarks(m_seVolume, m_seVolumeNon, m_se);
    ShowMarks(m_voiceVolume, m_voiceVolumeNon, m_voice);
    SetFpsText();
    SetStoryText();
    screens::SetActive(m_bg, true);
}

void Menu::InfoStart(ParentScene* scene) {
    m_scene = scene;
    m_phase = MENU_INFO_WAIT_PHASE;
    if (!m_info.empty()) screens::SetActive(m_info[0], true);
}

void Menu::OnClick(int no) {
    if (m_phase != MENU_WAIT_PHASE) return;
    switch (no) {
    case 0:
        Cancel();
        SaveIfChanged();
        m_ret = MENU_RETURN_RETURN;
        screens::SetActive(m_bg, false);
        break;
    case 3:
        Confirm();
        engine::platform::OpenURL(std::string(config::MAKER_SOCIAL_URL));
        break;
    case 4:
        Confirm();
        InfoStart(m_scene);
        break;
    case 5: {
        const bool on = !GlobalData::GetBGM();
        GlobalData::SetBGM(on);
        ShowMarks(m_bgmVolume, m_bgmVolumeNon, on);
        if (m_scene) m_scene->SetBGMVolume(on ? 1.0f : 0.0f);
        Confirm();
        break;
    }
    case 6: {
        const bool on = !GlobalData::GetSE();
        GlobalData::SetSE(on);
        ShowMarks(m_seVolume, m_seVolumeNon, on);
        if (m_scene) m_scene->SetSEVolume(on ? 1.0f : 0.0f);
        Confirm();  // after the volume change, so it is heard at the new volume
        break;
    }
    case 7:
        SaveIfChanged();
        m_ret = MENU_RETURN_TITLE;
        screens::SetActive(m_bg, false);
        break;
    case 9:
        if (m_scene) m_scene->SetFps((GlobalData::GetFps() + 1) % 4);
        else GlobalData::SetFps((GlobalData::GetFps() + 1) % 4);
        SetFpsText();
        Confirm();
        break;
    case 10:
    case 11:
        m_answerNo = no - 10;
        Confirm();
        if (GlobalData::IsAnswerFlag(m_answerNo)) {
            AnswerStart();
        } else {
            if (m_scene) m_scene->StartYNWindow(GlobalData::GetStringData("ST_MENU003"));
            m_phase = MENU_ANSWER_WAIT_PHASE;
        }
        break;
    case 12:
        if (GlobalData::IsVoiceAsset()) {
            const bool on = !GlobalData::GetVoice();
            GlobalData::SetVoice(on);
            ShowMarks(m_voiceVolume, m_voiceVolumeNon, on);
            if (m_scene) m_scene->SetVoiceVolume(on ? 1.0f : 0.0f);
            Confirm();
        } else {
            Confirm();
            if (m_scene) m_scene->StartWindow(GlobalData::GetStringData("ST_MENU025"), 0, {});
        }
        break;
    case 13:
        GlobalData::SetScriptSkipFlag(!GlobalData::IsScriptSkip());
        SetStoryText();
        Confirm();
        break;
    default: break;
    }
}

void Menu::OnInfoClick() {
    const int pages = int(m_info.size());
    if (m_phase < MENU_INFO_WAIT_PHASE || m_phase >= MENU_INFO_WAIT_PHASE + pages) return;
    Confirm();
    const int page = m_phase - MENU_INFO_WAIT_PHASE;
    screens::SetActive(m_info[size_t(page)], false);
    if (page + 1 < pages) {
        screens::SetActive(m_info[size_t(page + 1)], true);
        ++m_phase;
    } else {
        m_phase = MENU_WAIT_PHASE;
    }
}

void Menu::OnAnswerBack() {
    Cancel();
    screens::SetActive(m_answerBG, false);
}

void Menu::OnAnswerTop() { Confirm(); }

bool Menu::OnBackKey() {
    const int pages = int(m_info.size());
    if (m_answerBG && m_answerBG->ActiveSelf()) {
        OnAnswerBack();
        return true;
    }
    if (m_phase >= MENU_INFO_WAIT_PHASE && m_phase < MENU_INFO_WAIT_PHASE + pages) {
        Cancel();
        screens::SetActive(m_info[size_t(m_phase - MENU_INFO_WAIT_PHASE)], false);
        m_phase = MENU_WAIT_PHASE;
        return true;
    }
    if (m_phase != MENU_WAIT_PHASE) return true;  // a video, the banner's count-down or its question
    if (m_bg && m_bg->ActiveSelf()) {
        OnClick(0);
        return true;
    }
    return false;
}

void Menu::Update(float dt) { StepAnswerUnlock(dt); }

void Menu::StepAnswerUnlock(float dt) {
    switch (m_phase) {
    case MENU_ANSWER_WAIT_PHASE: {
        const int answer = m_scene ? m_scene->GetWindowSelectButton() : 1;
        if (answer == 1) {
            m_phase = MENU_WAIT_PHASE;
        } else if (answer == 0) {
            screens::SetText(m_adNum, "");
            screens::SetActive(m_adBg, true);
            m_phase = MENU_AD_WAIT_PHASE;
        }
        break;
    }
    case MENU_AD_WAIT_PHASE:
        if (m_scene) {
            m_scene->BannerStop();
            m_scene->StartReward();
        }
        screens::SetText(m_adNum, "");
        screens::SetActive(m_adBg, true);
        m_phase = MENU_AD_WAIT_PHASE + 1;
        break;
    case MENU_AD_WAIT_PHASE + 1:
        if (m_scene && !m_scene->IsStopReward()) break;
        if (!m_scene || m_scene->IsSuccessReward()) {
            SetAnswerKaihou();
        } else if (m_scene->IsErrorReward()) {
            m_scene->BannerStart();
            m_scene->MyBannerStart();
            m_phase = MENU_AD_WAIT_PHASE + 2;
        } else {
            screens::SetActive(m_adBg, false);
            m_phase = MENU_WAIT_PHASE;
        }
        break;
    case MENU_AD_WAIT_PHASE + 2:
        if (!m_scene || m_scene->IsMyBannerSuccess()) {
            m_timer = 0;
            m_adSecond = 0;
            screens::SetText(m_adNum, std::to_string(AD_TIME_MAX));
            m_phase = MENU_AD_WAIT_PHASE + 3;
        } else if (m_scene->IsMyBannerStop()) {
            m_scene->BannerStop();
            m_scene->MyBannerStop();
            m_scene->StartWindow(GlobalData::GetStringData("ST_MENU001"), 0, {});
            screens::SetActive(m_adBg, false);
            m_phase = MENU_WAIT_PHASE;
        }
        break;
    case MENU_AD_WAIT_PHASE + 3: {
        m_timer += dt;
        const int s = int(std::floor(m_timer));
        if (s == m_adSecond) break;
        m_adSecond = s;
        if (s <= AD_TIME_MAX) {
            screens::SetText(m_adNum, std::to_string(AD_TIME_MAX - s));
        } else {
            if (m_scene) {
                m_scene->BannerStop();
                m_scene->MyBannerStop();
            }
            SetAnswerKaihou();
        }
        break;
    }
    default: break;
    }
}

void Menu::ShowMarks(engine::Object* on, engine::Object* off, bool value) {
    screens::SetActive(on, value);
    screens::SetActive(off, !value);
}

void Menu::SetFpsText() { ParentScene::SetText(m_fpsText, Numbered("ST_MENU0", GlobalData::GetFps() + 15)); }

void Menu::SetStoryText() {
    ParentScene::SetText(m_storyText, GlobalData::IsScriptSkip() ? "ST_MENU029" : "ST_MENU028");
}

void Menu::TakeSettings() {
    m_bgm = GlobalData::GetBGM();
    m_se = GlobalData::GetSE();
    m_voice = GlobalData::GetVoice() && GlobalData::IsVoiceAsset();
    m_script = GlobalData::IsScriptSkip();
    m_fps = GlobalData::GetFps();
}

bool Menu::IsSave() const {
    const bool voice = GlobalData::GetVoice() && GlobalData::IsVoiceAsset();
    return m_bgm != GlobalData::GetBGM() || m_se != GlobalData::GetSE() || m_fps != GlobalData::GetFps() ||
           m_voice != voice || m_script != GlobalData::IsScriptSkip();
}

void Menu::SaveIfChanged() {
    if (IsSave()) StartSave();
}

void Menu::StartSave() {
    if (m_scene) m_scene->StartSaveData();
    TakeSettings();
}

void Menu::SetAnswerKaihou() {
    GlobalData::SetAnswerFlag(m_answerNo);
    StartSave();
    screens::SetActive(m_adBg, false);
    m_phase = MENU_WAIT_PHASE;
    AnswerStart();
    if (m_scene) {
        m_scene->BannerStart();
        m_scene->TopBannerStart();
    }
}

void Menu::AnswerStart() {
    screens::SetActive(m_answerBG, true);
    if (auto* host = dynamic_cast<MenuAnswerHost*>(m_scene)) host->AnswerStart(m_answerNo);
}

void Menu::Confirm() {
    if (m_scene) m_scene->KetteiSePlay();
}

void Menu::Cancel() {
    if (m_scene) m_scene->CancelSePlay();
}

void Menu::Register() {
    engine::Registry::Get()
        .Register<Menu>("Menu")
        .Field("bg", &Menu::m_bg)
        .Field("bgmVolume", &Menu::m_bgmVolume)
        .Field("bgmVolumeNon", &Menu::m_bgmVolumeNon)
        .Field("seVolume", &Menu::m_seVolume)
        .Field("seVolumeNon", &Menu::m_seVolumeNon)
        .Field("voiceVolume", &Menu::m_voiceVolume)
        .Field("voiceVolumeNon", &Menu::m_voiceVolumeNon)
        .Field("adBg", &Menu::m_adBg)
        .Field("answerBG", &Menu::m_answerBG)
        .Field("info", &Menu::m_info)
        .Field("answerButton", &Menu::m_answerButton)
        .Field("answerButton2", &Menu::m_answerButton2)
        .Field("titleButton", &Menu::m_titleButton)
        .Field("adNum", &Menu::m_adNum)
        .Field("storyText", &Menu::m_storyText)
        .Field("fpsText", &Menu::m_fpsText)
        .Field("infoText", &Menu::m_infoText)
        .Field("changeText", &Menu::m_changeText)
        .State("m_phase", &Menu::m_phase)
        .State("m_ret", &Menu::m_ret)
        .State("m_fps", &Menu::m_fps)
        .State("m_timer", &Menu::m_timer)
        .State("m_answerNo", &Menu::m_answerNo)
        .Op("OnClick", &Menu::OnClick)
        .Op("OnInfoClick", &Menu::OnInfoClick)
        .Op("OnAnswerBack", &Menu::OnAnswerBack)
        .Op("OnAnswerTop", &Menu::OnAnswerTop)
        .Op("ChaneText", &Menu::ChaneText);
}
