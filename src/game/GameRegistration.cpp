/*
 * Registers the game layer's component classes and then its automation words. One call runs the
 * Register of each class in a fixed order.
 */
#include "game/GameRegistration.h"

#include "game/AirParts.h"
#include "game/Answer.h"
#include "game/AnswerSub.h"
#include "game/DetailWindow.h"
#include "game/GameAutomation.h"
#include "game/GameMainScene.h"
#include "game/ItemDetailObject.h"
#include "game/ItemList.h"
#include "game/ItemListObject.h"
#include "game/ItemListTestHost.h"
#include "game/ItemMainObject.h"
#include "game/Memo.h"
#include "game/MemoEvent.h"
#include "game/MemoTestScene.h"
#include "game/QuizBG.h"
#include "game/QuizData.h"
#include "game/WarpScroll.h"
#include "game/rooms/ViewTable.h"

// May be called repeatedly: the function-local flag lets the first call do the work, and later
// calls return at once.
void RegisterGameComponents() {
    static bool done = false;
    if (done) return;
    // Set before the registrations run, so a nested call from one of them would return here
    // instead of starting the list again.
    done = true;
    MemoEvent::Register();
    Memo::Register();
    MemoTestScene::Register();
    QuizBG::Register();
    ItemMainObject::Register();
    QuizData::Register();
    WarpScroll::Register();
    RegisterRoomComponents();  // the room patterns and views, after their base QuizBG
    GameMainScene::Register();
    ItemList::Register();
    ItemListObject::Register();
    ItemDetailObject::Register();
    AirParts::Register();
    DetailWindow::Register();
    Answer::Register();
    AnswerSub::Register();
    ItemListTestHost::Register();
    RegisterGameAutomation();
}
