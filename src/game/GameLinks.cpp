/*
 * Passes each call to one component after testing its pointer and keeps no state of its own. Any
 * order the calls need is up to the caller, such as setting a scene before the part is used.
 */
#include "game/GameLinks.h"

// A scene without one of these parts keeps its calls inert (null checks).
#include "game/Answer.h"
#include "game/DetailWindow.h"
#include "game/ItemList.h"
#include "game/Memo.h"

namespace game_links {

void ItemListSetScene(ItemList* l, ItemListHost* s) {
    if (l) l->SetScene(s);
}
void ItemListAdd(ItemList* l, int id) {
    if (l) l->AddItemList(id);
}
void ItemListDelete(ItemList* l, int id) {
    if (l) l->DeleteItemList(id);
}
int ItemListSelected(const ItemList* l) { return l ? l->GetSelectId() : -1; }

void DetailSetScene(DetailWindow* w, ItemListHost* s) {
    if (w) w->SetScene(s);
}
void SetDetailCloseSound(DetailWindow* w, std::function<void()> fn) {
    // Without a window the function is simply dropped.
    if (w) w->SetCloseSePlayFunc(std::move(fn));
}
void DetailStart(DetailWindow* w, int id) {
    if (w) w->StartWindow(id);
}
void DetailEnd(DetailWindow* w, bool se) {
    if (w) w->EndWindow(se);
}
// Also -1 for a closed window, so the result does not tell a missing window from a closed one.
int DetailItemId(const DetailWindow* w) { return w ? w->GetItemId() : -1; }
bool DetailIsOpen(const DetailWindow* w) { return w && w->IsOpen(); }
bool DetailIsDraw(const DetailWindow* w) { return w && w->IsDraw(); }
bool DetailIsCloseAnim(const DetailWindow* w) { return w && w->IsCloseAnim(); }

void AnswerSetScene(Answer* a, ParentScene* s) {
    if (a) a->SetScene(s);
}
void AnswerSetSub(Answer* a, engine::Object* pages) {
    if (a) a->SetAnswerSub(pages);
}
void AnswerDraw(Answer* a, int page) {
    if (a) a->DrawStart(page);
}
engine::Object* AnswerParent(Answer* a) { return a ? a->GetObject() : nullptr; }

// Points at the memo's own vector, not a copy, so the scene's loading can decode straight into the
// slot. The pointer must not be used after the memo is gone.
std::vector<uint32_t>* MemoBuffer(Memo* m, int slot) { return m ? &m->GetBuffer(slot) : nullptr; }
void MemoShowBuffer(Memo* m) {
    if (m) m->SetBuffer();
}
void MemoOpen(Memo* m) {
    if (m) m->MemoStart();
}
bool MemoBack(Memo* m) { return m && m->OnBackKey(); }

}  // namespace game_links
