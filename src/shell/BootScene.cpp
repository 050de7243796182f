#include "shell/BootScene.h"

#include "engine/Platform.h"
#include "engine/Registry.h"
#include "state/GlobalData.h"
#include "state/QueFile.h"

void BootScene::Start() {
    ParentScene::Start();
    // A save killed mid-write leaves its temporary file; nothing has written yet this run.
    QueFile::RemoveStaleTempFiles(engine::platform::DataDir());
    AdInit();
    GlobalData::Init();
    m_phase = BOOT_SCENE_INIT_PHASE;
}

void BootScene::Update(float) {
    switch (m_phase) {
    case BOOT_SCENE_INIT_PHASE:
        if (GlobalData::IsLoad()) {
            // The boot screen's own line: seen behind the dialog when the save cannot be read.
            SetText("InitText", "ST_BOOT002");
            StartLoadData();
            m_phase = BOOT_SCENE_LOAD_WAIT_PHASE;
        }
        break;
    case BOOT_SCENE_LOAD_WAIT_PHASE: {
        int result = CheckLoadData();
        if (result == 1) {
            if (GlobalData::IsLangChange()) GlobalData::ChangeLanguage(GlobalData::GetLangChange());
            m_phase = 3;
        } else if (result == -1) {
            // The player is told; the default record, still live, replaces the file after the tap.
            SetLoadingVisible(false);
            StartWindow(GlobalData::GetStringData("ST_BOOT001"), 0, {});
            BWIn(FADE_TIME);
            m_phase = 2;
        }
        break;
    }
    case 2:
        if (GetWindowSelectButton() == 0) {
            StartSaveData();
            BlackOut(FADE_TIME);
            m_phase = 3;
        }
        break;
    case 3:
        if (IsBWOIEnd()) {
            SetBGMVolume(GlobalData::GetBGM() ? 1.0f : 0.0f);
            SetSEVolume(GlobalData::GetSE() ? 1.0f : 0.0f);
            SetVoiceVolume(GlobalData::GetVoice() ? 1.0f : 0.0f);
            SetFps(GlobalData::GetFps());
            GlobalData::InitVoiceAsset();
            m_phase = 4;
        }
        break;
    case 4:
        NextScene(TITLE_SCENE_ID);
        m_phase = 5;
        break;
    default: break;
    }
}

void BootScene::Register() {
    engine::Registry::Get().Register<BootScene>("BootScene").Base("ParentScene").State("m_phase", &BootScene::m_phase);
}
