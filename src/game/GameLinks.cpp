#include "game/GameLinks.h"

// The inventory, detail window, answer pages and memo pad are built beside the game scene;
// a build without one of them keeps these calls inert.
#if __has_include("game/ItemList.h")
#include "game/ItemList.h"
#define LOCKBOX_HAS_ITEMLIST 1
#endif
#if __has_include("game/DetailWindow.h")
#include "game/DetailWindow.h"
#define LOCKBOX_HAS_DETAIL 1
#endif
#if __has_include("game/Answer.h")
#include "game/Answer.h"
#define LOCKBOX_HAS_ANSWER 1
#endif
#if __has_include("game/Memo.h")
#include "game/Memo.h"
#define LOCKBOX_HAS_MEMO 1
#endif

namespace game_links {

#ifdef LOCKBOX_HAS_ITEMLIST
void ItemListSetScene(ItemList* l, GameMainScene* s) { if (l) l->SetScene(s); }
void ItemListAdd(ItemList* l, int id) { if (l) l->AddItemList(id); }
void ItemListDelete(ItemList* l, int id) { if (l) l->DeleteItemList(id); }
int ItemListSelected(const ItemList* l) { return l ? l->GetSelectId() : -1; }
#else
void ItemListSetScene(ItemList*, GameMainScene*) {}
void ItemListAdd(ItemList*, int) {}
void ItemListDelete(ItemList*, int) {}
int ItemListSelected(const ItemList*) { return -1; }
#endif

#ifdef LOCKBOX_HAS_DETAIL
void DetailSetScene(DetailWindow* w, GameMainScene* s) { if (w) w->SetScene(s); }
void SetDetailCloseSound(DetailWindow* w, std::function<void()> fn) { if (w) w->SetCloseSePlayFunc(std::move(fn)); }
void DetailStart(DetailWindow* w, int id) { if (w) w->StartWindow(id); }
void DetailEnd(DetailWindow* w, bool se) { if (w) w->EndWindow(se); }
int DetailItemId(const DetailWindow* w) { return w ? w->GetItemId() : -1; }
bool DetailIsOpen(const DetailWindow* w) { return w && w->IsOpen(); }
bool DetailIsDraw(const DetailWindow* w) { return w && w->IsDraw(); }
bool DetailIsCloseAnim(const DetailWindow* w) { return w && w->IsCloseAnim(); }
#else
void DetailSetScene(DetailWindow*, GameMainScene*) {}
void SetDetailCloseSound(DetailWindow*, std::function<void()>) {}
void DetailStart(DetailWindow*, int) {}
void DetailEnd(DetailWindow*, bool) {}
int DetailItemId(const DetailWindow*) { return -1; }
bool DetailIsOpen(const DetailWindow*) { return false; }
bool DetailIsDraw(const DetailWindow*) { return false; }
bool DetailIsCloseAnim(const DetailWindow*) { return false; }
#endif

#ifdef LOCKBOX_HAS_ANSWER
void AnswerSetScene(Answer* a, GameMainScene* s) { if (a) a->SetScene(s); }
void AnswerSetSub(Answer* a, engine::Object* pages) { if (a) a->SetAnswerSub(pages); }
void AnswerDraw(Answer* a, int page) { if (a) a->DrawStart(page); }
engine::Object* AnswerParent(Answer* a) { return a ? a->GetObject() : nullptr; }
#else
void AnswerSetScene(Answer*, GameMainScene*) {}
void AnswerSetSub(Answer*, engine::Object*) {}
void AnswerDraw(Answer*, int) {}
engine::Object* AnswerParent(Answer*) { return nullptr; }
#endif

#ifdef LOCKBOX_HAS_MEMO
std::vector<uint32_t>* MemoBuffer(Memo* m, int slot) { return m ? &m->GetBuffer(slot) : nullptr; }
void MemoShowBuffer(Memo* m) { if (m) m->SetBuffer(); }
void MemoOpen(Memo* m) { if (m) m->MemoStart(); }
#else
std::vector<uint32_t>* MemoBuffer(Memo*, int) { return nullptr; }
void MemoShowBuffer(Memo*) {}
void MemoOpen(Memo*) {}
#endif

}  // namespace game_links
