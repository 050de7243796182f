/*
 * Registers the script components with the engine the first time it is called and does nothing on
 * later calls.
 */
#include "script/ScriptRegistration.h"

#include "script/CeapChara.h"
#include "script/QueScript.h"
#include "script/QueScriptChara.h"
#include "script/QueScriptSelectButton.h"
#include "script/QueText.h"
#include "script/ScriptAutomation.h"
#include "script/ScriptNamePlate.h"
#include "script/ScriptSkipToggle.h"
#include "script/ScriptTestScene.h"

void RegisterScriptComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a nested call would return at once instead of registering
    // twice.
    done = true;
    RegisterScriptAutomation();
    QueText::Register();
    QueScriptSelectButton::Register();
    QueScriptChara::Register();
    CeapChara::Register();  // after its base
    ScriptNamePlate::Register();
    ScriptSkipToggle::Register();
    QueScript::Register();
    ScriptTestScene::Register();
}
