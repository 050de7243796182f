#include "game/ItemDetailObject.h"

#include "engine/Object.h"
#include "game/ItemListHost.h"
#include "shell/GlobalDataDefine.h"
#include "shell/ParentScene.h"

void ItemDetailObject::Awake() { id = ItemNumberFromName(GetObject()->Name()); }

int ItemDetailObject::GetId() const { return id >= 0 ? id : ItemNumberFromName(GetObject()->Name()); }

void ItemDetailObject::PlayClickSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(GLOBAL_SE_OK_NO);
}
void ItemDetailObject::PlayCursorSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(GLOBAL_SE_CURSOR_NO);
}
void ItemDetailObject::PlaySe(const SoundClip& clip) {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(clip);
}
