/*
 * Joins the two air parts into one item when a part's picture is tapped while its counterpart is
 * selected.
 */
#include "game/AirParts.h"

#include "engine/Registry.h"
#include "game/ItemListHost.h"
#include "state/GlobalData.h"

void AirParts::OnClick() {
    if (!m_scene) return;
    const int partner = no == 0 ? ItemListHost::ITEM_ID_AIR_PARTS2 : ItemListHost::ITEM_ID_AIR_PARTS1;
    // Any other selection, the same part included, does nothing.
    if (m_scene->GetSelectItem() != partner) return;
    PlayClickSe();
    m_scene->UnsetItemList(ItemListHost::ITEM_ID_AIR_PARTS1);
    m_scene->UnsetItemList(ItemListHost::ITEM_ID_AIR_PARTS2);
    m_scene->SetItemList(ItemListHost::ITEM_ID_AIR);
    m_scene->StartDetailWindow(ItemListHost::ITEM_ID_AIR);
    GlobalData::SetFlag(GlobalData::FLAG_ID_AIR_PARTS_COMP);
    // Saved last, so the exchanged items and the flag are already in place.
    m_scene->StartGameSave();
}

void AirParts::Register() {
    engine::Registry::Get().Register<AirParts>("AirParts").Field("no", &AirParts::no).Op("OnClick", &AirParts::OnClick);
}
