/*
 * Runs each screen's own registration function in turn, the automation words last; no done flag is
 * kept here.
 */
#include "shell/ScreenRegistration.h"

#include "shell/CreditListTouchEvent.h"
#include "shell/CreditScene.h"
#include "shell/Menu.h"
#include "shell/ScreenAutomation.h"
#include "shell/TitleScene.h"

void RegisterScreenComponents() {
    RegisterMenu();
    RegisterTitleScene();
    RegisterCreditScene();
    RegisterCreditListTouchEvent();
    RegisterScreenAutomation();
}
