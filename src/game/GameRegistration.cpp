#include "game/GameRegistration.h"

#include "engine/Registry.h"
#include "game/GameAutomation.h"
#include "game/GameMainScene.h"
#include "game/ItemMainObject.h"
#include "game/QuizBG.h"
#include "game/QuizData.h"
#include "game/WarpScroll.h"
#include "game/rooms/ViewTable.h"

void RegisterGameComponents() {
    RegisterQuizBG();
    engine::Registry::Get().Register<ItemMainObject>("ItemMainObject").Op("OnClick", [](ItemMainObject& i, int) { i.OnClick(); }, false);
    RegisterQuizData();
    RegisterWarpScroll();
    RegisterViewClasses();
    RegisterGameMainScene();
    RegisterGameAutomation();
}
