/*
 * Derives an item's number from its object's name and plays item sounds through the host's scene
 * base. Sounds are skipped when either the host or its scene base is null.
 */
#include "game/ItemObject.h"

#include <cctype>

#include "engine/Object.h"
#include "game/ItemListHost.h"
#include "shell/GlobalDataDefine.h"
#include "shell/ParentScene.h"

int ItemNumberFromName(std::string_view name) {
    if (name.size() < 3) return -1;
    int n = 0;
    // "A1205" gives 2, 20, 205, while "Key12" fails on the "y". The cast keeps negative char
    // values out of isdigit, where they are undefined.
    for (char c : name.substr(name.size() - 3)) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

void ItemObject::Awake() { id = ItemNumberFromName(GetObject()->Name()); }

int ItemObject::GetId() const { return id >= 0 ? id : ItemNumberFromName(GetObject()->Name()); }

void ItemObject::PlayClickSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(GLOBAL_SE_OK_NO);
}

void ItemObject::PlayCursorSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(GLOBAL_SE_CURSOR_NO);
}

void ItemObject::PlaySe(const SoundClip& clip) {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->SEPlay(clip);
}
