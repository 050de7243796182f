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
    QuizBG::Register();
    ItemMainObject::Register();
    QuizData::Register();
    RegisterWarpScroll();
    RegisterRoomComponents();
    RegisterGameMainScene();
    RegisterGameAutomation();
}
