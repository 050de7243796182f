// ItemList: the inventory bar: the items held in the order they were gained, shown a page of
// slots at a time, one item selected; a second tap on the selected item opens its detail window.
#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Object;
}
class ItemListHost;
class ItemListObject;

class ItemList : public engine::Component {
public:
    static void Register();
    void Start() override;

    void SetScene(ItemListHost* scene) { m_scene = scene; }
    int GetSelectId() const { return m_selectId; }

    void AddItemList(int itemId);
    void DeleteItemList(int itemId);
    ItemListObject* GetItemListObject(int itemId);
    void OnLRButtonClick(bool left);
    void OnListClick(int no);
    void Reset();

    // The items the progress flags say the player holds, in the order they enter the inventory
    // when the game scene starts (taken and not yet used up).
    static std::vector<int> ItemsFromFlags();
    // Adds ItemsFromFlags() in order.
    void RebuildFromFlags();

    // For automation and tests: the page an item is shown on and its slot there (-1: not held).
    int PageOfItem(int itemId) const;
    int SlotOfItem(int itemId) const;
    int PageCount() const;
    int GetPage() const { return m_page; }
    bool HasItem(int itemId) const;
    const std::vector<int>& Items() const { return m_listId; }
    void NextPage() { OnLRButtonClick(false); }
    void PrevPage() { OnLRButtonClick(true); }

    engine::Object* m_selectImage = nullptr;
    engine::Object* m_rightButton = nullptr;
    // A second page button going back; the game's own bar has both.
    engine::Object* m_leftButton = nullptr;
    engine::Object* m_listImage = nullptr;
    std::vector<engine::Object*> m_listListParent;
    std::vector<int> m_listId;
    std::vector<ItemListObject*> m_listObject;
    int ITEM_LIST_MAX = 4;
    int m_page = 0;

private:
    void Collect();
    void ListPageChange(int page);
    void SetPageButtons(bool on);
    void KetteiSe();
    void CursorSe();
    ItemListHost* m_scene = nullptr;
    bool m_collected = false;
    int m_selectId = -1;
    int m_itemCount = 0;  // state for automation: m_listId's size
};
