// The game scene controller's scene fields, state fields and bindable operations.
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "game/GameMainScene.h"
#include "script/ScriptSkipToggle.h"
#include "game/QuizData.h"
#include "game/WarpScroll.h"
#include "script/QueScript.h"
#if __has_include("game/ItemList.h")
#include "game/ItemList.h"
#endif
#if __has_include("game/DetailWindow.h")
#include "game/DetailWindow.h"
#endif
#if __has_include("game/Answer.h")
#include "game/Answer.h"
#endif
#if __has_include("game/Memo.h")
#include "game/Memo.h"
#endif

// Binds string names to members of the scene: Field for object, component and text pointers and
// lists of them, State for running values, Op for calls. The names are plain strings, so renaming
// a member in C++ leaves its bound name as it was, while changing a string here changes the name
// that outside users have to ask for.
void RegisterGameMainScene() {
    using G = GameMainScene;
    // A copy: the builder that Register returns is a temporary.
    auto t = engine::Registry::Get().Register<G>("GameMainScene");
    // The base class is given by name, so the compiler does not check this string against the
    // class declaration.
    t.Base("ParentScene");
#if __has_include("game/DetailWindow.h")
    // GameMainScene.h only forward declares DetailWindow. The include above and this line share
    // one __has_include test, so the field is bound just when the full type is available. The
    // three blocks below follow the same pattern.
    t.Field("detailWindow", &G::m_detailWindow);
#endif
#if __has_include("game/ItemList.h")
    t.Field("itemList", &G::m_itemList);
#endif
#if __has_include("game/Answer.h")
    t.Field("answer", &G::m_answer);
#endif
#if __has_include("game/Memo.h")
    t.Field("memo", &G::m_memo);
#endif
    // Most entries bind a member directly; three use a lambda. SetItemList takes a plain int and
    // casts it to ITEM_ID without a range check. AnswerStart is overloaded, so its bare member
    // pointer would be ambiguous; the lambda picks the version without arguments and drops the int
    // it receives. OnLRButtonClick turns its int into a bool: 0 means right, any other value left.
    t.Field("menu", &G::m_menu)
        .Field("leftButton", &G::m_leftButton)
        .Field("rightButton", &G::m_rightButton)
        .Field("backButton", &G::m_backButton)
        .Field("changeText", &G::m_changeText)
        .Field("script", &G::m_script)
        .Field("mainChara", &G::m_mainChara)
        .Field("chara2", &G::m_chara2)
        .Field("scriptBg", &G::m_scriptBg)
        .Field("scriptClearBg", &G::m_scriptClearBg)
        .Field("skipToggle", &G::m_skipToggle)
        .Field("quiz", &G::m_quiz)
        .Field("clickNgObject", &G::m_clickNgObject)
        .Field("infoText", &G::m_infoText)
        .Field("card", &G::m_card)
        .Field("cardNumText", &G::m_cardNumText)
        .Field("bg101Anim", &G::m_bg101Anim)
        .Field("scriptMaskBG", &G::m_scriptMaskBG)
        .Field("scriptMask", &G::m_scriptMask)
        .Field("hintButton", &G::m_hintButton)
        .Field("warpBG", &G::m_warpBG)
        .Field("warpButtonGroup", &G::m_warpButtonGroup)
        .Field("warpContent", &G::m_warpContent)
        .Field("warpScroll", &G::m_warpScroll)
        .State("m_phase", &G::m_phase)
        .State("m_cardNum", &G::m_cardNum)
        .State("m_saveGameData", &G::m_saveGameData)
        .State("m_saveMemoData", &G::m_saveMemoData)
        .State("m_clearEnd", &G::m_clearEnd)
        .State("m_scriptNo", &G::m_scriptNo)
        .State("m_memoSaveNo", &G::m_memoSaveNo)
        .State("m_infoNo", &G::m_infoNo)
        .Op("ChangeBG", &G::ChangeBG)
        .Op("StartScript", &G::StartScript)
        .Op("StartGameSave", &G::StartGameSave)
        .Op("StartMemoSave", &G::StartMemoSave)
        .Op("AddCardNum", &G::AddCardNum)
        .Op("SetItemList", [](G& g, int item) { g.SetItemList(G::ITEM_ID(item)); })
        .Op("ToTitle", &G::ToTitle)
        .Op("AnswerStart", [](G& g, int) { g.AnswerStart(); }, false)
        .Op("OnLRButtonClick", [](G& g, int left) { g.OnLRButtonClick(left != 0); })
        .Op("OnBackButtonClick", &G::OnBackButtonClick)
        .Op("MenuButtonClick", &G::MenuButtonClick)
        .Op("MemoButtonClick", &G::MemoButtonClick)
        .Op("OnScriptSkip", &G::OnScriptSkip)
        .Op("OnClickHintButton", &G::OnClickHintButton)
        .Op("OnWarpButton", &G::OnWarpButton)
        .Op("OnWarpOffButton", &G::OnWarpOffButton)
        .Op("OnWarp", &G::OnWarp)
        .Op("CloseDetailWindow", &G::CloseDetailWindow);
}
