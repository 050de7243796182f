/*
 * Drives the title screen as a state machine on m_phase. Start prepares the captions and sets
 * phase 1, the next Update opens the screen, and then the button-wait phase accepts clicks. A
 * click that needs a question opens a window and moves to a phase that polls its answer: 0 is yes,
 * 1 is no, and other values keep waiting. Leaving takes a fade to black followed by the exit
 * phase, which uses m_btnNo to pick the destination. Phases that Update does not handle go to
 * UpdateVoiceLoad, which runs the voice download and returns to the button wait or the exit.
 */
#include "shell/TitleScene.h"

#include <algorithm>
#include <string>

#include "config/Config.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "ports/VoiceDownloadBase.h"
#include "shell/Menu.h"
#include "shell/ScreenText.h"
#include "state/GlobalData.h"
#include "state/QueLanguage.h"

namespace {
// The offer before the first game is a fixed sentence of the Japanese build, not a table text.
constexpr const char* kFirstVoiceOffer = "ボイスデータをダウンロードしてから始めますか？";

bool DeviceIsJapanese() { return QueLanguage::GetOriginalLang() == QueLanguage::QUE_LANGUAGE_JA; }

// A list shorter than expected gives null, which the screens helpers ignore.
engine::Text* At(const std::vector<engine::Text*>& v, size_t i) { return i < v.size() ? v[i] : nullptr; }
}  // namespace

void TitleScene::Start() {
    ParentScene::Start();
    ChangeSetLang();
    // On a Japanese device there is no language to switch to, so the button goes.
    if (DeviceIsJapanese()) screens::SetActive(m_langBtn, false);
    screens::SetActive(m_omakeImg, GlobalData::IsFlag(GlobalData::FLAG_ID_CLEAR));
    // Before the first game the panel of other games opens by itself, and the logo animation then
    // waits for it to close.
    if (!GlobalData::IsFlag(GlobalData::FLAG_ID_SCRIPT_001)) screens::SetActive(m_otherMat, true);
    screens::SetActive(screens::FindObject("ExitButton"), false);
    // May be null; the download phases then treat each attempt as failed.
    m_download = GetObject()->GetComponent<VoiceDownloadBase>();
    m_phase = 1;
}

// Gives the fixed captions their string identifiers. It runs at the start and again after a
// language switch, because the caption of button 5 depends on the current choice.
void TitleScene::ChangeSetLang() {
    static const char* const ids[7] = {"ST_TITLE005", "ST_TITLE006", "ST_TITLE003", "ST_TITLE009",
                                       "ST_TITLE007", nullptr,       "ST_TITLE010"};
    for (size_t i = 0; i < 7; ++i) {
        if (i == 5) {
            if (!DeviceIsJapanese())
                SetText(At(m_btnText, 5), GlobalData::IsLangChange() ? "ST_TITLE012" : "ST_TITLE011");
            continue;
        }
        SetText(At(m_btnText, i), ids[i]);
    }
    SetText(At(m_DLText, 0), "ST_TITLE026");
    SetText(At(m_DLText, 2), "ST_TITLE029");
    for (size_t i = 0; i < m_otherText.size(); ++i)
        SetText(m_otherText[i], i == 6 ? std::string("ST_TITLE100") : "ST_TITLE0" + std::to_string(i + 13));
    for (size_t i = 0; i < m_otherNoText1.size(); ++i)
        SetText(m_otherNoText1[i], "ST_TITLE_NO00" + std::to_string(i + 1));
    for (size_t i = 0; i < m_otherNoText2.size(); ++i)
        SetText(m_otherNoText2[i], "ST_TITLE_NO00" + std::to_string(i + 1));
}

void TitleScene::Update(float) {
    switch (m_phase) {
    case 1:
        SetLoadingVisible(false);
        // Music that already plays is left alone and not restarted.
        if (!IsBGMPlay()) BGMPlay(BGM_TITLE);
        BWIn(FADE_TIME);
        // With the panel open, OnOtherGameClose starts the logo instead.
        if (!m_otherMat || !m_otherMat->ActiveSelf()) StartLogo();
        BannerStart();
        MyBannerStart();
        m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        break;
    case TITLE_SCENE_EXIT_BO_WAIT_PHASE:
        // The scene changes only after the screen is fully black.
        if (!IsBWOIEnd()) break;
        BannerStop();
        MyBannerStop();
        if (m_btnNo == 0 || m_btnNo == 1) NextScene(GAME_MAIN_SCENE_ID);
        else if (m_btnNo == 2) NextScene(CREDIT_SCENE_ID);
        else if (m_btnNo == 4) engine::platform::Quit();
        // Moves on so that the scene change or quit is requested once and not in every following
        // frame.
        m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE + 1;
        break;
    case TITLE_SCENE_RESET_CHECK_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        } else if (answer == 0) {
            // The save is cleared before the fade. m_btnNo is still 0 from the click, so the exit
            // phase goes on to the game.
            GlobalData::ResetSaveData();
            m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE;
            BlackOut(FADE_TIME);
        }
        break;
    }
    case TITLE_SCENE_AD_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        } else if (answer == 0) {
            StartReward();
            // The panel serves both the ad and the download; its download caption is hidden while
            // an ad runs.
            screens::SetActive(At(m_DLText, 0), false);
            screens::SetActive(m_DLBg, true);
            m_phase = TITLE_SCENE_AD_WAIT_PHASE + 1;
        }
        break;
    }
    case TITLE_SCENE_QUIT_CHECK_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        } else if (answer == 0) {
            m_btnNo = 4;  // as the quit button
            BlackOut(0.5f);
            m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE;
        }
        break;
    }
    case TITLE_SCENE_AD_WAIT_PHASE + 1:
        // The same phase follows a finished and an abandoned ad, as only the stop is checked.
        if (IsStopReward()) {
            screens::SetActive(m_DLBg, false);
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        }
        break;
    default: UpdateVoiceLoad(); break;
    }
}

// The voice-pack download: the offers, the optional ad, then up to two attempts of a date request
// and the pack download, with the progress on the download panel.
void TitleScene::UpdateVoiceLoad() {
    switch (m_phase) {
    case TITLE_SCENE_VOICE_LOAD_START_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            // Declining the voices does not cancel the start: m_btnNo still holds 0 or 1, so the
            // game begins without them.
            BlackOut(0.5f);
            m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE;
        } else if (answer == 0) {
            // The "yes" still stands, so the ad offer follows at once.
            m_voiceLoadStart = true;
            m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE;
        }
        break;
    }
    case TITLE_SCENE_VOICE_LOAD_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
        } else if (answer == 0) {
            // The download was accepted; this second question only offers an ad before it.
            StartYNWindow(GlobalData::GetStringData("ST_TITLE031"));
            m_phase = TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE;
        }
        break;
    }
    case TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE: {
        const int answer = GetWindowSelectButton();
        if (answer == 1) {
            // Refusing the ad skips it and goes straight to the download.
            m_phase = TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE + 5;
        } else if (answer == 0) {
            StartReward();
            screens::SetActive(At(m_DLText, 0), false);
            screens::SetActive(m_DLBg, true);
            m_phase = TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE + 1;
        }
        break;
    }
    case TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE + 1:
        // Whether the ad was watched to the end is not looked at.
        if (IsStopReward()) {
            screens::SetActive(m_DLBg, false);
            m_phase = TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE + 5;
        }
        break;
    case TITLE_SCENE_VOICE_LOAD_AD_WAIT_PHASE + 5:
        screens::SetText(At(m_DLText, 1), "");
        screens::SetActive(At(m_DLText, 0), true);
        screens::SetActive(m_DLBg, true);
        GlobalData::UnloadVoiceAsset();  // the open pack is closed before its file is replaced
        // Reset for each accepted download, so that an earlier failure does not use up its
        // attempts.
        m_loadCnt = 0;
        SetLoadingVisible(true);
        m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 1;
        break;
    case TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 1:
        // Counts on entry: values 1 and 2 make an attempt, and the third entry ends in failure.
        // Both a failed date request and a failed download come back here.
        if (++m_loadCnt > 2) {
            EndVoiceLoadFailed();
            break;
        }
        if (m_download) m_download->RequestDate();
        m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 2;
        break;
    case TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 2: {
        // 0 continues with the pack, a positive value is a failed attempt, and a negative one
        // keeps waiting. Without a downloader the value is 1, so two quick failures end in the
        // failure window and the next phase is not reached with a null pointer.
        const int date = m_download ? m_download->CheckDate() : 1;
        if (date == 0) m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 3;
        else if (date > 0) m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 1;
        break;
    }
    case TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 3:
        m_loadProg = m_download->LoadProgress();
        m_loadDone = m_download->LoadDone();
        // 0 is still loading, -1 goes back for another attempt, -2 gives up at once, and any other
        // value is a finished download.
        if (m_loadDone == 0) {
            // The completed state replaces the text, so it never reads 100%.
            const int percent = std::clamp(int(m_loadProg * 100), 0, 99);
            screens::SetText(At(m_DLText, 1), std::to_string(percent) + "%");
        } else if (m_loadDone == -1) {
            screens::SetText(At(m_DLText, 1), "");
            m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE + 1;
        } else if (m_loadDone == -2) {
            EndVoiceLoadFailed();
        } else {
            HideVoiceLoad();
            // The default outcome; only the branch that starts the game replaces it below.
            m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
            GlobalData::InitVoiceAsset();
            // A finished download is not enough: the pack must also open, otherwise the failure
            // text is shown and the pending game start is dropped.
            if (!GlobalData::IsVoiceAsset()) {
                m_voiceLoadStart = false;
                StartWindow(GlobalData::GetStringData("ST_TITLE028"), 0, {});
            } else if (m_voiceLoadStart) {
                BlackOut(0.5f);
                m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE;
            } else {
                StartWindow(GlobalData::GetStringData("ST_TITLE027"), 0, {});
            }
        }
        break;
    default: break;
    }
}

void TitleScene::HideVoiceLoad() {
    SetLoadingVisible(false);
    screens::SetActive(m_DLBg, false);
}

// Common end of a failed download. The pack was unloaded before the attempts, so it is initialised
// again here, which lets a pack still on disk be used. Clearing m_voiceLoadStart keeps a later
// download from the voice button from starting the game.
void TitleScene::EndVoiceLoadFailed() {
    m_voiceLoadStart = false;
    HideVoiceLoad();
    GlobalData::InitVoiceAsset();
    StartWindow(GlobalData::GetStringData("ST_TITLE028"), 0, {});
    m_phase = TITLE_SCENE_BUTTON_WAIT_PHASE;
}

void TitleScene::ButtonClick(int buttonNo) {
    // Both tests are needed: phase 1 enters the button wait in the same frame in which it starts
    // the fade-in.
    if (!IsBWOIEnd() || m_phase != TITLE_SCENE_BUTTON_WAIT_PHASE) return;
    KetteiSePlay();
    m_btnNo = buttonNo;
    const bool played = GlobalData::IsFlag(GlobalData::FLAG_ID_SCRIPT_001);
    // Starting anew with a game already begun needs a yes first, since it clears the save.
    if (buttonNo == 0 && played) {
        StartYNWindow(GlobalData::GetStringData("ST_TITLE008"));
        m_phase = TITLE_SCENE_RESET_CHECK_WAIT_PHASE;
    } else if ((buttonNo == 0 || buttonNo == 1) && !played && !GlobalData::IsVoiceAsset() && DeviceIsJapanese()) {
        StartYNWindow(std::string(kFirstVoiceOffer) + "\n" + GlobalData::GetStringData("ST_TITLE032"));
        m_phase = TITLE_SCENE_VOICE_LOAD_START_WAIT_PHASE;
    } else {
        BlackOut(FADE_TIME);
        m_phase = TITLE_SCENE_EXIT_BO_WAIT_PHASE;
    }
}

void TitleScene::MenuButtonClick() {
    if (m_phase != TITLE_SCENE_BUTTON_WAIT_PHASE) return;
    KetteiSePlay();
    // m_phase stays at the button wait while the menu is open, which is why OnBackKey asks the
    // menu first.
    if (m_menu) m_menu->MenuStart(this, false);
}

void TitleScene::OnChangeLangClick() {
    // Switches between two states: back to QUE_LANGUAGE_NON when a change is active, otherwise to
    // Japanese. The language must change before the captions are set, since they are looked up
    // with it.
    if (GlobalData::IsLangChange()) {
        GlobalData::ChangeLanguage(QueLanguage::QUE_LANGUAGE_NON);
        CancelSePlay();
    } else {
        GlobalData::ChangeLanguage(QueLanguage::QUE_LANGUAGE_JA);
        KetteiSePlay();
    }
    // The record holds the choice; saving it now keeps it for the next run, whatever follows.
    StartSaveData();
    ChangeSetLang();
    if (m_menu) m_menu->ChaneText();
}

void TitleScene::OnOtherGameButton() {
    screens::SetActive(m_otherMat, true);
    KetteiSePlay();
}

void TitleScene::OnOtherGameClose() {
    screens::SetActive(m_otherMat, false);
    CancelSePlay();
    // Only the first close can start the logo, and only if phase 1 held it back; later closes find
    // m_animStart set.
    if (!m_animStart) StartLogo();
}

void TitleScene::OnBannerClick(int no) {
    KetteiSePlay();
    engine::platform::OpenURL(std::string(config::OtherGameUrl(no)));
}

void TitleScene::TwitterClick() {
    KetteiSePlay();
    engine::platform::OpenURL(std::string(config::MAKER_SOCIAL_URL));
}

void TitleScene::OnAdBtnClikc() {
    if (m_phase != TITLE_SCENE_BUTTON_WAIT_PHASE) return;
    KetteiSePlay();
    StartYNWindow(GlobalData::GetStringData("ST_TITLE031"));
    m_phase = TITLE_SCENE_AD_WAIT_PHASE;
}

void TitleScene::OnVoiceBtnClikc() {
    if (m_phase != TITLE_SCENE_BUTTON_WAIT_PHASE) return;
    KetteiSePlay();
    // The question differs when a pack is already open. Both forms end with the same second line.
    const char* id = GlobalData::IsVoiceAsset() ? "ST_TITLE025" : "ST_TITLE024";
    StartYNWindow(GlobalData::GetStringData(id) + "\n" + GlobalData::GetStringData("ST_TITLE032"));
    m_phase = TITLE_SCENE_VOICE_LOAD_WAIT_PHASE;
}

// Numbers other than 1 and 2 fall back to the first caption.
engine::Text* TitleScene::ButtonCaption(int no) const { return At(m_btnText, (no == 1 || no == 2) ? size_t(no) : 0); }

void TitleScene::OnButtonDown(int no) { screens::SetRgb(ButtonCaption(no), 207.0f / 255, 1.0f, 247.0f / 255); }

// Returns to full white whatever the tint was before; the alpha is not touched.
void TitleScene::OnButtonUp(int no) { screens::SetRgb(ButtonCaption(no), 1, 1, 1); }

void TitleScene::OnTitleStart() {
    // Ignored in other phases, so a late call cannot restart a title that is already running.
    if (m_phase == TITLE_SCENE_LOAD_WAIT_PHASE) m_phase = 1;
}

void TitleScene::OnBackKey() {
    if (m_phase != TITLE_SCENE_BUTTON_WAIT_PHASE) return;
    // The innermost layer takes the key first: the menu, then the panel of other games, then a
    // visible download panel, which swallows it. Only a bare title asks about quitting.
    if (m_menu && m_menu->OnBackKey()) return;
    if (m_otherMat && m_otherMat->ActiveSelf()) return OnOtherGameClose();
    if (m_DLBg && m_DLBg->ActiveSelf()) return;
    CancelSePlay();
    StartYNWindow(GlobalData::GetStringData("ST_TITLE050"));
    m_phase = TITLE_SCENE_QUIT_CHECK_WAIT_PHASE;
}

void TitleScene::StartLogo() {
    // Set even without an animator, so that the start counts as done.
    m_animStart = true;
    if (m_anim) m_anim->SetTrigger("Start");
}

void TitleScene::Register() {
    // ParentScene must be registered before this, as Base refers to it by name;
    // RegisterShellComponents keeps that order.
    engine::Registry::Get()
        .Register<TitleScene>("TitleScene")
        .Base("ParentScene")
        .Field("menu", &TitleScene::m_menu)
        .Field("langBtn", &TitleScene::m_langBtn)
        .Field("otherMat", &TitleScene::m_otherMat)
        .Field("omakeImg", &TitleScene::m_omakeImg)
        .Field("otherText", &TitleScene::m_otherText)
        .Field("otherNoText1", &TitleScene::m_otherNoText1)
        .Field("otherNoText2", &TitleScene::m_otherNoText2)
        .Field("btnText", &TitleScene::m_btnText)
        .Field("anim", &TitleScene::m_anim)
        .Field("DLText", &TitleScene::m_DLText)
        .Field("DLBg", &TitleScene::m_DLBg)
        .State("m_phase", &TitleScene::m_phase)
        .State("m_btnNo", &TitleScene::m_btnNo)
        .State("m_animStart", &TitleScene::m_animStart)
        .State("m_loadCnt", &TitleScene::m_loadCnt)
        .State("m_loadDone", &TitleScene::m_loadDone)
        .State("m_loadProg", &TitleScene::m_loadProg)
        .State("m_voiceLoadStart", &TitleScene::m_voiceLoadStart)
        .Op("ButtonClick", &TitleScene::ButtonClick)
        .Op("MenuButtonClick", &TitleScene::MenuButtonClick)
        .Op("OnChangeLangClick", &TitleScene::OnChangeLangClick)
        .Op("OnOtherGameButton", &TitleScene::OnOtherGameButton)
        .Op("OnOtherGameClose", &TitleScene::OnOtherGameClose)
        .Op("OnBannerClick", &TitleScene::OnBannerClick)
        .Op("TwitterClick", &TitleScene::TwitterClick)
        .Op("OnAdBtnClikc", &TitleScene::OnAdBtnClikc)
        .Op("OnVoiceBtnClikc", &TitleScene::OnVoiceBtnClikc)
        .Op("OnButtonDown", &TitleScene::OnButtonDown)
        .Op("OnButtonUp", &TitleScene::OnButtonUp)
        .Op("OnTitleStart", &TitleScene::OnTitleStart);
}
