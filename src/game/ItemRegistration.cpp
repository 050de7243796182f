/*
 * Binds the item, detail window and answer classes to the names under which the registry knows
 * them. Each entry ties strings to members: fields, readable state and callable operations. The
 * strings are the contract with whatever looks them up, so renaming a C++ member is harmless while
 * its string stays the same.
 */
#include "game/ItemRegistration.h"

#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "game/AirParts.h"
#include "game/Answer.h"
#include "game/AnswerSub.h"
#include "game/DetailWindow.h"
#include "game/ItemDetailObject.h"
#include "game/ItemList.h"
#include "game/ItemListObject.h"
#include "game/ItemListTestHost.h"
#include "state/GlobalData.h"

void RegisterItemComponents() {
    engine::Registry& r = engine::Registry::Get();
    // OnLRButtonClick takes a bool but its operation carries an int, so the lambda converts it: 0
    // is false and any other number is true.
    r.Register<ItemList>("ItemList")
        .Field("selectImage", &ItemList::m_selectImage)
        .Field("rightButton", &ItemList::m_rightButton)
        .Field("leftButton", &ItemList::m_leftButton)
        .Field("listImage", &ItemList::m_listImage)
        .State("m_page", &ItemList::m_page)
        .State("m_selectId", &ItemList::m_selectId)
        .State("m_itemCount", &ItemList::m_itemCount)
        .State("ITEM_LIST_MAX", &ItemList::ITEM_LIST_MAX)
        .Op("OnListClick", &ItemList::OnListClick)
        .Op("OnLRButtonClick", [](ItemList& l, int left) { l.OnLRButtonClick(left != 0); })
        .Op("NextPage", &ItemList::NextPage)
        .Op("PrevPage", &ItemList::PrevPage)
        .Op("Reset", &ItemList::Reset)
        // Automation and test scenes: give or take an item by number.
        .Op("AddItemList", &ItemList::AddItemList)
        .Op("DeleteItemList", &ItemList::DeleteItemList);
    // The same binding as ItemListObject::Register, with no fields or operations.
    r.Register<ItemListObject>("ItemListObject");
    // The lambda accepts the operation's int and drops it, because OnClick is called without an
    // argument.
    r.Register<ItemDetailObject>("ItemDetailObject").Op("OnClick", [](ItemDetailObject& o, int) { o.OnClick(); }, false);
    r.Register<AirParts>("AirParts").Field("no", &AirParts::no).Op("OnClick", &AirParts::OnClick);
    // StartWindow takes the item number directly, while EndWindow goes through a lambda that turns
    // the int into a bool, 0 being false.
    r.Register<DetailWindow>("DetailWindow")
        .Field("itemParent", &DetailWindow::m_itemParent)
        .State("m_status", &DetailWindow::m_status)
        .State("m_itemId", &DetailWindow::m_itemId)
        .Op("OnClickClose", &DetailWindow::OnClickClose)
        .Op("StartWindow", &DetailWindow::StartWindow)
        .Op("EndWindow", [](DetailWindow& w, int se) { w.EndWindow(se != 0); });
    // The operation name "OnTagClikc" must keep this exact spelling, since callers find it by that
    // string.
    r.Register<Answer>("Answer")
        .Field("drawBG", &Answer::m_drawBG)
        .Field("subParent", &Answer::m_subParent)
        .Field("kindText", &Answer::m_kindText)
        .State("m_drawNo", &Answer::m_drawNo)
        .State("m_tab", &Answer::m_tab)
        .Op("OnTagClikc", &Answer::OnTagClikc)
        .Op("DrawStart", &Answer::DrawStart)
        .Op("AnswerStart", &Answer::AnswerStart);
    // Only fields and state are exposed here; AnswerSub has no operation that can be called by
    // name.
    r.Register<AnswerSub>("AnswerSub")
        .Field("drawText", &AnswerSub::m_drawText)
        .Field("textNo", &AnswerSub::m_textNo)
        .State("m_drawNo", &AnswerSub::m_drawNo)
        .State("m_kind", &AnswerSub::m_kind);
    // These names and bindings match those in ItemListTestHost::Register, so a change to one
    // belongs in the other as well. Give and Take are the host calls SetItemList and UnsetItemList
    // under shorter names.
    r.Register<ItemListTestHost>("ItemListTestHost")
        .Base("ParentScene")
        .Field("itemList", &ItemListTestHost::m_itemList)
        .Field("detailWindow", &ItemListTestHost::m_detailWindow)
        .Field("answer", &ItemListTestHost::m_answer)
        .Field("answerRoot", &ItemListTestHost::m_answerRoot)
        .Field("infoText", &ItemListTestHost::m_infoText)
        .State("m_phase", &ItemListTestHost::m_phase)
        .State("m_saveRequests", &ItemListTestHost::m_saveRequests)
        .Op("GiveAll", &ItemListTestHost::GiveAll)
        .Op("Give", &ItemListTestHost::SetItemList)
        .Op("Take", &ItemListTestHost::UnsetItemList)
        .Op("OpenDetail", &ItemListTestHost::OpenDetail)
        .Op("ShowAnswer", &ItemListTestHost::ShowAnswer)
        .Op("HideAnswer", &ItemListTestHost::HideAnswer)
        .Op("SetFlag", [](ItemListTestHost&, int flag) { GlobalData::SetFlag(GlobalData::FLAG_ID(flag)); });
}
