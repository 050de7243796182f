#include "shell/ShellRegistration.h"
#include "shell/StringText.h"

#include "engine/Registry.h"
#include "shell/BOMatScript.h"
#include "shell/BootScene.h"
#include "shell/CameraAwake.h"
#include "shell/MainSceneClass.h"
#include "shell/ParentScene.h"
#include "shell/PurposeWindow.h"
#include "shell/QueNumberImage.h"
#include "shell/SoundList.h"

void RegisterShellComponents() {
    RegisterStringText();
    engine::Registry& r = engine::Registry::Get();
    r.Register<MainSceneClass>("MainSceneClass")
        .Field("SCREEN_WIDTH", &MainSceneClass::SCREEN_WIDTH)
        .Field("SCREEN_HEIGHT", &MainSceneClass::SCREEN_HEIGHT)
        .Field("bgmFiles", &MainSceneClass::m_bgmFiles)
        .Field("seFiles", &MainSceneClass::m_seFiles)
        .Field("soundFile", &MainSceneClass::m_soundFile)
        .Field("mixer", &MainSceneClass::m_mixerObject)
        .State("m_scene", &MainSceneClass::m_scene)
        .State("m_nextScene", &MainSceneClass::m_nextScene)
        .State("m_switchCount", &MainSceneClass::m_switchCount)
        .Op("SetRelease", &MainSceneClass::SetRelease);
    r.Register<SoundList>("SoundList")
        .Field("bgmFiles", &SoundList::m_bgmFiles)
        .Field("seFiles", &SoundList::m_seFiles);
    r.Register<BOMatScript>("BOMatScript")
        .State("m_alpha", &BOMatScript::m_alpha)
        .State("m_in", &BOMatScript::m_in)
        .State("m_timer", &BOMatScript::m_timer)
        .State("m_timeMax", &BOMatScript::m_timeMax)
        .Op("BlackOut", [](BOMatScript& b, int ms) { b.BlackOut(float(ms) / 1000); })
        .Op("WhiteOut", [](BOMatScript& b, int ms) { b.WhiteOut(float(ms) / 1000); })
        .Op("In", [](BOMatScript& b, int ms) { b.In(float(ms) / 1000); });
    r.Register<CameraAwake>("CameraAwake");
    r.Register<PurposeWindow>("PurposeWindow")
        .State("m_status", &PurposeWindow::m_status)
        .State("m_select", &PurposeWindow::m_select)
        .State("m_buttonNum", &PurposeWindow::m_buttonNum)
        .Op("OnClickButton0", &PurposeWindow::OnClickButton0)
        .Op("OnClickButton1", &PurposeWindow::OnClickButton1)
        .Op("OnClickButton", &PurposeWindow::OnClickButton);
    r.Register<ParentScene>("ParentScene");
    r.Register<BootScene>("BootScene").Base("ParentScene").State("m_phase", &BootScene::m_phase);
    r.Register<QueNumberImage>("QueNumberImage")
        .Field("numberTemplate", &QueNumberImage::m_numberTemplate)
        .Field("maxDigits", &QueNumberImage::m_maxDigits)
        .Field("align", &QueNumberImage::m_Align)
        .Field("space", &QueNumberImage::m_space)
        .Field("zero", &QueNumberImage::m_Zero)
        .Field("widthUnify", &QueNumberImage::m_widthUnify)
        .Field("alpha", &QueNumberImage::m_alpha)
        .State("m_number", &QueNumberImage::m_number)
        .Op("SetNumber", &QueNumberImage::SetNumberOp);
}
