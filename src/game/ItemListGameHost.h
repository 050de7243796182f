// ItemListGameHost: the game scene seen as the inventory's host: forwards every host call to the
// game scene's public operations.
#pragma once

#include "game/ItemListHost.h"

class GameMainScene;

class ItemListGameHost : public ItemListHost {
public:
    explicit ItemListGameHost(GameMainScene* scene) : m_scene(scene) {}

    ParentScene* GetItemSceneBase() override;
    void SetItemList(int itemId) override;
    void UnsetItemList(int itemId) override;
    int GetSelectItem() override;
    bool StartDetailWindow(int itemId) override;
    void CloseDetailWindow() override;
    int GetDetailWindowItemId() override;
    void StartGameSave() override;

private:
    GameMainScene* m_scene;
};
