/*
 * Drives the inventory, detail window and answer pages without the real game scene. Start makes
 * this object the scene of the linked parts, and Update then steps m_phase from waiting for the
 * strings, through loading the answer pages, to ready. Host calls are passed on to the linked
 * part, and a part that is not linked turns the call into a no-op, false or -1.
 */
#include "game/ItemListTestHost.h"

#include <cstdio>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "game/Answer.h"
#include "game/DetailWindow.h"
#include "game/ItemList.h"
#include "state/GlobalData.h"

void ItemListTestHost::Start() {
    ParentScene::Start();
    if (!GlobalData::IsLoad()) GlobalData::Init();
    if (m_itemList) m_itemList->SetScene(this);
    if (m_detailWindow) {
        m_detailWindow->SetScene(this);
        m_detailWindow->SetCloseSePlayFunc([this] { CancelSePlay(); });
    }
    if (m_answer) m_answer->SetScene(this);
}

void ItemListTestHost::Update(float) {
    switch (m_phase) {
    case 0:
        if (!GlobalData::IsLoad()) break;
        if (m_answer) {
            // Loading runs in the background, so m_pages keeps the request alive until phase 1
            // sees it done.
            m_pages = engine::Engine::Current()->GetAssets().Instantiate(Answer::PagesAddress());
            m_phase = 1;
        } else {
            m_phase = 2;
        }
        break;
    case 1:
        if (!m_pages->IsDone()) break;
        // A load that ends without a result still moves on to phase 2; the answer then gets no
        // pages.
        if (m_pages->Result()) m_answer->SetAnswerSub(m_pages->Result());
        m_phase = 2;
        break;
    default: break;
    }
}

void ItemListTestHost::SetInfo(int no) {
    if (!m_infoText) return;
    if (no == 0) {
        m_infoText->SetText("");
        return;
    }
    // Number 5 becomes "ST_INFO_005". Numbers above 999 are capped to keep three digits, and 24
    // bytes hold the prefix with the longest int.
    char id[24];
    std::snprintf(id, sizeof id, "ST_INFO_%03d", no > 999 ? 999 : no);
    m_infoText->SetText(GlobalData::GetStringData(id));
}

void ItemListTestHost::SetItemList(int itemId) {
    if (m_itemList) m_itemList->AddItemList(itemId);
}
void ItemListTestHost::UnsetItemList(int itemId) {
    if (m_itemList) m_itemList->DeleteItemList(itemId);
}
int ItemListTestHost::GetSelectItem() { return m_itemList ? m_itemList->GetSelectId() : -1; }

bool ItemListTestHost::StartDetailWindow(int itemId) {
    // Tested before SetInfo, so a refused call leaves the information line as it was.
    if (!m_detailWindow || m_detailWindow->IsCloseAnim()) return false;
    SetInfo(itemId);
    m_detailWindow->StartWindow(itemId);
    return true;
}

void ItemListTestHost::CloseDetailWindow() {
    SetInfo(0);
    if (m_detailWindow) m_detailWindow->EndWindow(true);
}

int ItemListTestHost::GetDetailWindowItemId() { return m_detailWindow ? m_detailWindow->GetItemId() : -1; }

void ItemListTestHost::GiveAll() {
    // Relies on the item numbers being contiguous from 1 to 18; ITEM_ID_CARD, 19, lies past the
    // end and is not given.
    for (int id = ITEM_ID_KEY1; id <= ITEM_ID_MAP; ++id) SetItemList(id);
}

void ItemListTestHost::ShowAnswer() {
    if (m_answerRoot) m_answerRoot->SetActive(true);
    if (m_answer) m_answer->AnswerStart();
}

void ItemListTestHost::HideAnswer() {
    if (m_answerRoot) m_answerRoot->SetActive(false);
}

// The SetFlag operation casts its number to FLAG_ID and ignores the host, since the flags live in
// GlobalData.
void ItemListTestHost::Register() {
    engine::Registry::Get()
        .Register<ItemListTestHost>("ItemListTestHost")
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
