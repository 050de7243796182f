/*
 * Passes an item object's sounds to the game scene; with no scene set, or after OnDestroy has
 * cleared it, each play call does nothing.
 */
#include "game/ItemMainObject.h"

#include "engine/Registry.h"
#include "game/RoomHost.h"
#include "shell/GlobalDataDefine.h"

void ItemMainObject::PlayClickSe() {
    if (m_scene) m_scene->PlaySe(GLOBAL_SE_OK_NO);
}

void ItemMainObject::PlayCursorSe() {
    if (m_scene) m_scene->PlaySe(GLOBAL_SE_CURSOR_NO);
}

void ItemMainObject::PlaySe(const SoundClip& clip) {
    if (m_scene) m_scene->PlaySeClip(clip);
}

void ItemMainObject::Register() {
    engine::Registry::Get().Register<ItemMainObject>("ItemMainObject").Op("OnClick", &ItemMainObject::OnClick);
}
