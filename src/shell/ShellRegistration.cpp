/*
 * Calls each class's static registration once per run, then adds the automation words. Base
 * classes have to come before the classes that name them, as TitleScene names ParentScene.
 */
#include "shell/ShellRegistration.h"

#include "shell/BOMatScript.h"
#include "shell/BootScene.h"
#include "shell/CameraAwake.h"
#include "shell/CreditListTouchEvent.h"
#include "shell/CreditScene.h"
#include "shell/MainSceneClass.h"
#include "shell/Menu.h"
#include "shell/ParentScene.h"
#include "shell/PurposeWindow.h"
#include "shell/QueNumberImage.h"
#include "shell/ScreenAutomation.h"
#include "shell/SoundList.h"
#include "shell/StringText.h"
#include "shell/TitleScene.h"

void RegisterShellComponents() {
    // Lives for the whole run and is set before the work, so a repeated call returns without
    // registering anything twice.
    static bool done = false;
    if (done) return;
    done = true;
    StringText::Register();
    MainSceneClass::Register();
    SoundList::Register();
    BOMatScript::Register();
    CameraAwake::Register();
    PurposeWindow::Register();
    ParentScene::Register();
    BootScene::Register();  // the scenes after their base
    QueNumberImage::Register();
    Menu::Register();
    TitleScene::Register();
    CreditScene::Register();
    CreditListTouchEvent::Register();
    RegisterScreenAutomation();
}
