// The game scene's calls into the inventory, detail window, answer pages and memo pad, in one
// place. Each call does nothing (or answers "none") when its component is missing.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Object;
}
class Answer;
class DetailWindow;
class ItemList;
class ItemListHost;
class Memo;
class ParentScene;

namespace game_links {
void ItemListSetScene(ItemList* list, ItemListHost* scene);
void ItemListAdd(ItemList* list, int itemId);
void ItemListDelete(ItemList* list, int itemId);
int ItemListSelected(const ItemList* list);  // -1 when none

void DetailSetScene(DetailWindow* w, ItemListHost* scene);
void SetDetailCloseSound(DetailWindow* w, std::function<void()> fn);
void DetailStart(DetailWindow* w, int itemId);
void DetailEnd(DetailWindow* w, bool se);
int DetailItemId(const DetailWindow* w);
bool DetailIsOpen(const DetailWindow* w);
bool DetailIsDraw(const DetailWindow* w);
bool DetailIsCloseAnim(const DetailWindow* w);

void AnswerSetScene(Answer* a, ParentScene* scene);
void AnswerSetSub(Answer* a, engine::Object* pages);
void AnswerDraw(Answer* a, int page);
// Where the pages object is made before the panel takes it (nullptr: the scene's root).
engine::Object* AnswerParent(Answer* a);

// A memo slot's picture: packed pixels (engine::RawImage's layout), as Memo keeps them.
std::vector<uint32_t>* MemoBuffer(Memo* m, int slot);
void MemoShowBuffer(Memo* m);
void MemoOpen(Memo* m);
bool MemoBack(Memo* m);  // the back key: false when the pad is not shown
}  // namespace game_links
