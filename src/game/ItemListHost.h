// ItemListHost: what the inventory, the detail window and the air parts need from the game scene,
// and the item numbers. The game scene implements it; tests use a small stand-in.
#pragma once

#include <string_view>

class ParentScene;

class ItemListHost {
public:
    // The inventory items, known by number everywhere; -1 is no item.
    enum ITEM_ID : int {
        ITEM_ID_NON = -1,
        ITEM_ID_KEY1 = 1,
        ITEM_ID_KEY2 = 2,
        ITEM_ID_KEY3 = 3,
        ITEM_ID_KEY4 = 4,
        ITEM_ID_AIR_PARTS1 = 5,
        ITEM_ID_AIR_PARTS2 = 6,
        ITEM_ID_AIR = 7,
        ITEM_ID_BOOK = 8,
        ITEM_ID_WHITE_HORSE = 9,
        ITEM_ID_WHITE_TOWER = 10,
        ITEM_ID_BLACK_TOWER = 11,
        ITEM_ID_REMOCON = 12,
        ITEM_ID_KEYBOARD = 13,
        ITEM_ID_TOTTE = 14,
        ITEM_ID_SPANA = 15,
        ITEM_ID_DISH1 = 16,
        ITEM_ID_DISH2 = 17,
        ITEM_ID_MAP = 18,
        ITEM_ID_CARD = 19,
    };
    static constexpr int ITEM_COUNT = 19;

    virtual ~ItemListHost() = default;

    // The scene base, for sounds; may be null (then nothing plays).
    virtual ParentScene* GetItemSceneBase() = 0;
    virtual void SetItemList(int itemId) = 0;
    virtual void UnsetItemList(int itemId) = 0;
    virtual int GetSelectItem() = 0;
    // False (and nothing shown) while the window is closing.
    virtual bool StartDetailWindow(int itemId) = 0;
    virtual void CloseDetailWindow() = 0;
    virtual int GetDetailWindowItemId() = 0;
    virtual void StartGameSave() = 0;
};

// The item number an icon or picture takes from its object's name: the last three characters in
// decimal ("Item019" -> 19); -1 when they are not three digits.
int ItemNumberFromName(std::string_view name);
