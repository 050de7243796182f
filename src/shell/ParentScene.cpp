#include "shell/ParentScene.h"

#include <algorithm>

#include "engine/Platform.h"
#include "shell/ScreenText.h"
#include "state/GlobalData.h"

void ParentScene::Start() {}

void ParentScene::SetFps(int fps) {
    fps = std::clamp(fps, 0, 3);
    GlobalData::SetFps(fps);
    engine::platform::SetPresentationInterval(fps);
}

void ParentScene::StartSaveData() {
    m_file = std::make_unique<QueFile>();
    m_file->SaveFileData("save.bin", GlobalData::GetSaveBin());
}

void ParentScene::SetText(const std::string& nodeName, const std::string& textId) {
    screens::SetText(screens::FindObject(nodeName), GlobalData::GetStringData(textId));
}
