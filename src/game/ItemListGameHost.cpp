/*
 * Passes the item host calls on to the game scene, casting plain int ids to the scene's ITEM_ID
 * without a range check. The forwarding calls use m_scene without a null test, so it has to be set
 * first.
 */
#include "game/ItemListGameHost.h"

#include "game/GameMainScene.h"

ParentScene* ItemListGameHost::GetItemSceneBase() { return m_scene; }
void ItemListGameHost::SetItemList(int itemId) { m_scene->SetItemList(GameMainScene::ITEM_ID(itemId)); }
void ItemListGameHost::UnsetItemList(int itemId) { m_scene->UnsetItemList(GameMainScene::ITEM_ID(itemId)); }
int ItemListGameHost::GetSelectItem() { return m_scene->GetSelectItem(); }
bool ItemListGameHost::StartDetailWindow(int itemId) {
    return m_scene->StartDetailWindow(GameMainScene::ITEM_ID(itemId));
}
void ItemListGameHost::CloseDetailWindow() { m_scene->CloseDetailWindow(); }
int ItemListGameHost::GetDetailWindowItemId() { return m_scene->GetDetailWindowItemId(); }
void ItemListGameHost::StartGameSave() { m_scene->StartGameSave(); }
