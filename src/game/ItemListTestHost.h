// ItemListTestHost: a stand-in for the game scene that drives the inventory, the detail window and
// the answer pages on their own (the ItemsTest scene and the unit tests). It answers the host calls
// the way the game scene does: the detail window refuses while closing, and the item's name goes
// to an information line.
#pragma once

#include <memory>

#include "game/ItemListHost.h"
#include "shell/ParentScene.h"

namespace engine {
class InstanceLoad;
class Object;
class Text;
}  // namespace engine
class Answer;
class DetailWindow;
class ItemList;

class ItemListTestHost : public ParentScene, public ItemListHost {
public:
    static void Register();
    void Start() override;
    void Update(float dt) override;

    ParentScene* GetItemSceneBase() override { return this; }
    void SetItemList(int itemId) override;
    void UnsetItemList(int itemId) override;
    int GetSelectItem() override;
    bool StartDetailWindow(int itemId) override;
    void CloseDetailWindow() override;
    int GetDetailWindowItemId() override;
    void StartGameSave() override { ++m_saveRequests; }

    // Operations for the test scene.
    void GiveAll();  // every inventory item (1..18)
    void OpenDetail(int itemId) { StartDetailWindow(itemId); }
    void ShowAnswer();  // the answer panel on the page of the progress
    void HideAnswer();

    ItemList* m_itemList = nullptr;
    DetailWindow* m_detailWindow = nullptr;
    Answer* m_answer = nullptr;
    engine::Object* m_answerRoot = nullptr;
    engine::Text* m_infoText = nullptr;
    int m_phase = 0;  // 0 waiting for the strings, 1 loading the answer pages, 2 ready
    int m_saveRequests = 0;

private:
    void SetInfo(int no);
    std::shared_ptr<engine::InstanceLoad> m_pages;
};
