/*
 * Keeps the held items as an ordered list of ids and redraws the bar from it. Adding, deleting and
 * paging go through ListPageChange, which hides the item objects and then moves those of the
 * current page into the slots. Objects and slots are gathered once from the object tree, by Start
 * or by an earlier call that needs them. A first click selects an item; a click on the selected
 * one asks the host to open or close its detail window.
 */
#include "game/ItemList.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"
#include "game/ItemListHost.h"
#include "game/ItemListObject.h"
#include "shell/ParentScene.h"
#include "state/GlobalData.h"

namespace {

using G = GlobalData;
using H = ItemListHost;

// Possession is the difference of two flags: taken and not yet used up. Order matters: items
// enter the inventory in this order.
struct RebuildRow {
    G::FLAG_ID taken, used;
    int item;
};
// One flag can end a row and begin another. FLAG_ID_AIR_PARTS_COMP is the used flag of both
// AIR_PARTS rows and the taken flag of the AIR row, so setting it trades two items for one.
// FLAG_ID_BG048_SET_ITEM turns DISH1 into DISH2 in the same way.
constexpr RebuildRow kRebuild[] = {
    {G::FLAG_ID_BG014_UP_ITEM, G::FLAG_ID_BG021_SET_ITEM, H::ITEM_ID_BOOK},
    {G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_AIR_PARTS_COMP, H::ITEM_ID_AIR_PARTS1},
    {G::FLAG_ID_BG017_LEFT_ITEM, G::FLAG_ID_AIR_PARTS_COMP, H::ITEM_ID_AIR_PARTS2},
    {G::FLAG_ID_AIR_PARTS_COMP, G::FLAG_ID_BG004_SET_ITEM, H::ITEM_ID_AIR},
    {G::FLAG_ID_BG018_LEFT_ITEM, G::FLAG_ID_BG001_SET_ITEM, H::ITEM_ID_KEY1},
    {G::FLAG_ID_BG036_ITEM, G::FLAG_ID_BG040_WHITE_CLEAR, H::ITEM_ID_WHITE_HORSE},
    {G::FLAG_ID_BG044_LEFT_ITEM, G::FLAG_ID_BG040_WHITE_CLEAR, H::ITEM_ID_WHITE_TOWER},
    {G::FLAG_ID_BG041_RIGHT_ITEM, G::FLAG_ID_BG058_SET_ITEM, H::ITEM_ID_KEY2},
    {G::FLAG_ID_BG062_ITEM, G::FLAG_ID_BG056_SET_ITEM, H::ITEM_ID_KEY3},
    {G::FLAG_ID_BG041_LEFT_ITEM, G::FLAG_ID_BG052_SET_ITEM, H::ITEM_ID_KEY4},
    {G::FLAG_ID_BG014_DOWN_ITEM, G::FLAG_ID_BG040_BLACK_CLEAR, H::ITEM_ID_BLACK_TOWER},
    {G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR, H::ITEM_ID_REMOCON},
    {G::FLAG_ID_BG031_RIGHT_ITEM2, G::FLAG_ID_BG057_ITEM, H::ITEM_ID_REMOCON},  // found again after the clear
    {G::FLAG_ID_BG017_RIGHT_ITEM, G::FLAG_ID_BG018_SET_ITEM, H::ITEM_ID_KEYBOARD},
    {G::FLAG_ID_BG044_RIGHT_ITEM, G::FLAG_ID_BG015_SET_ITEM, H::ITEM_ID_TOTTE},
    {G::FLAG_ID_BG055_ITEM, G::FLAG_ID_BG049_SET_ITEM, H::ITEM_ID_SPANA},
    {G::FLAG_ID_BG026_ITEM, G::FLAG_ID_BG048_SET_ITEM, H::ITEM_ID_DISH1},
    {G::FLAG_ID_BG048_SET_ITEM, G::FLAG_ID_BG027_CLEAR, H::ITEM_ID_DISH2},
    {G::FLAG_ID_BG028_ITEM, G::FLAG_ID_BG006_SET_ITEM, H::ITEM_ID_MAP},
};

}  // namespace

void ItemList::Start() { Collect(); }

// Takes the item objects from the children of "Item" and the slots from the children of
// m_listImage, both in child order, and hides the items until a page shows them.
void ItemList::Collect() {
    // The game scene may add items before this object's first frame.
    if (m_collected) return;
    // Nothing clears this flag again, not even Reset, so children added to the tree later are not
    // picked up.
    m_collected = true;
    m_listObject.clear();
    if (engine::Object* item = GetObject()->Find("Item")) {
        for (auto& ch : item->Children()) {
            ItemListObject* o = ch->GetComponent<ItemListObject>();
            // A child without the component leaves a null entry, which is why the loops over
            // m_listObject test each pointer.
            m_listObject.push_back(o);
            ch->SetActive(false);
        }
    }
    m_listListParent.clear();
    if (m_listImage)
        for (auto& ch : m_listImage->Children()) m_listListParent.push_back(ch.get());
    // The slot count replaces the default of 4. It is kept at 1 or more because the paging code
    // divides by it.
    ITEM_LIST_MAX = std::max<int>(1, int(m_listListParent.size()));
    SetPageButtons(false);
    if (m_selectImage) m_selectImage->SetActive(false);
}

// ITEM_ID_REMOCON has two rows, so an id already in the list is skipped. If both rows apply, it
// appears once, at the place of the earlier row.
std::vector<int> ItemList::ItemsFromFlags() {
    std::vector<int> out;
    for (const RebuildRow& r : kRebuild)
        if (GlobalData::IsFlag(r.taken) && !GlobalData::IsFlag(r.used) &&
            std::find(out.begin(), out.end(), r.item) == out.end())
            out.push_back(r.item);
    return out;
}

// Only adds: items already in the bar stay, and AddItemList ignores those that are held.
void ItemList::RebuildFromFlags() {
    for (int id : ItemsFromFlags()) AddItemList(id);
}

// Switches whether the buttons react, not whether they are shown. Either object may be null or
// lack a Button.
void ItemList::SetPageButtons(bool on) {
    for (engine::Object* o : {m_rightButton, m_leftButton})
        if (engine::Button* b = o ? o->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

ItemListObject* ItemList::GetItemListObject(int itemId) {
    Collect();
    for (ItemListObject* o : m_listObject)
        if (o && o->GetId() == itemId) return o;
    return nullptr;
}

bool ItemList::HasItem(int itemId) const {
    return std::find(m_listId.begin(), m_listId.end(), itemId) != m_listId.end();
}

// Ignores an item already held. The current page stays in view, so a new item may land out of
// sight: with 4 slots the fifth item has index 4, which is page 1, slot 0, and the page buttons
// become usable.
void ItemList::AddItemList(int itemId) {
    Collect();
    if (HasItem(itemId)) return;
    m_listId.push_back(itemId);
    m_itemCount = int(m_listId.size());
    if (ItemListObject* o = GetItemListObject(itemId)) {
        // The object gets its host before StartDraw, so SetScene must have been called on the bar
        // by then for the host to be non-null.
        o->SetScene(m_scene);
        o->StartDraw();
    }
    ListPageChange(m_page);
    if (int(m_listId.size()) > ITEM_LIST_MAX) SetPageButtons(true);
}

// Clears the selection whichever item is removed, even if the id is not held.
void ItemList::DeleteItemList(int itemId) {
    Collect();
    m_selectId = -1;
    if (m_selectImage) m_selectImage->SetActive(false);
    auto it = std::find(m_listId.begin(), m_listId.end(), itemId);
    if (it != m_listId.end()) m_listId.erase(it);
    m_itemCount = int(m_listId.size());
    // Also leaves a page that has just become empty: with 4 slots, deleting the fifth item while
    // on page 1 gives 1 * 4 < 4, which is false, so page 0 is shown.
    ListPageChange(m_page);
    if (int(m_listId.size()) <= ITEM_LIST_MAX) SetPageButtons(false);
}

void ItemList::ListPageChange(int page) {
    for (ItemListObject* o : m_listObject)
        if (o) o->GetObject()->SetActive(false);
    const int count = int(m_listId.size());
    // A negative page or one past the last item falls back to page 0, which also covers an empty
    // list.
    m_page = (page >= 0 && page * ITEM_LIST_MAX < count) ? page : 0;
    for (int i = 0; i < ITEM_LIST_MAX; ++i) {
        int index = m_page * ITEM_LIST_MAX + i;
        if (index >= count) break;
        ItemListObject* o = GetItemListObject(m_listId[size_t(index)]);
        // An id without an object keeps its place, so its slot stays empty and later items do not
        // move up.
        if (!o || size_t(i) >= m_listListParent.size()) continue;
        o->GetObject()->SetParent(m_listListParent[size_t(i)]);
        o->GetObject()->SetActive(true);
    }
}

void ItemList::OnLRButtonClick(bool left) {
    CursorSe();
    const int count = int(m_listId.size());
    // Subtracting 1 keeps a full last page from being followed by an empty one: with 4 slots, 8
    // items give last = 1 and 9 give 2. Going past either end wraps round.
    const int last = count > 0 ? (count - 1) / ITEM_LIST_MAX : 0;
    int page = left ? m_page - 1 : m_page + 1;
    if (page < 0) page = last;
    if (page > last) page = 0;
    ListPageChange(page);
}

// no is the slot on the current page, not the list index: slot 2 on page 1 with 4 slots is index
// 6. A click on a slot without an item does nothing.
void ItemList::OnListClick(int no) {
    Collect();
    const int index = no + ITEM_LIST_MAX * m_page;
    if (no < 0 || index >= int(m_listId.size())) return;
    const int item = m_listId[size_t(index)];
    if (item == m_selectId) {
        if (!m_scene) return;
        // The window already shows this item, so the click closes it and skips the sound below.
        // The sound is also skipped when the host refuses to open the window.
        if (m_scene->GetDetailWindowItemId() == item) {
            m_scene->CloseDetailWindow();
            return;
        }
        if (!m_scene->StartDetailWindow(item)) return;
    } else {
        m_selectId = item;
        if (m_selectImage) {
            if (size_t(no) < m_listListParent.size()) m_selectImage->SetParent(m_listListParent[size_t(no)]);
            m_selectImage->SetActive(true);
        }
    }
    KetteiSe();
}

// Empties the bar but leaves m_page alone; the next AddItemList brings it back to 0, since no
// later page can hold the single item.
void ItemList::Reset() {
    Collect();
    m_selectId = -1;
    if (m_selectImage) m_selectImage->SetActive(false);
    for (ItemListObject* o : m_listObject)
        if (o) o->GetObject()->SetActive(false);
    m_listId.clear();
    m_itemCount = 0;
    SetPageButtons(false);
}

// Page and slot are the quotient and remainder of the list index: index 6 with 4 slots is page 1,
// slot 2.
int ItemList::PageOfItem(int itemId) const {
    auto it = std::find(m_listId.begin(), m_listId.end(), itemId);
    if (it == m_listId.end()) return -1;
    return int(it - m_listId.begin()) / ITEM_LIST_MAX;
}

int ItemList::SlotOfItem(int itemId) const {
    auto it = std::find(m_listId.begin(), m_listId.end(), itemId);
    if (it == m_listId.end()) return -1;
    return int(it - m_listId.begin()) % ITEM_LIST_MAX;
}

// An empty bar counts as one page. The separate case matters with a single slot, where the formula
// would give -1 / 1 + 1 = 0.
int ItemList::PageCount() const { return m_listId.empty() ? 1 : (int(m_listId.size()) - 1) / ITEM_LIST_MAX + 1; }

// Sounds are played by the host's scene; without a host or scene the bar stays silent.
void ItemList::KetteiSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->KetteiSePlay();
}
void ItemList::CursorSe() {
    if (ParentScene* s = m_scene ? m_scene->GetItemSceneBase() : nullptr) s->CursorSePlay();
}

// AddItemList and DeleteItemList change only the bar here and set no progress flag, so
// ItemsFromFlags does not reflect them.
void ItemList::Register() {
    engine::Registry::Get()
        .Register<ItemList>("ItemList")
        .Field("selectImage", &ItemList::m_selectImage)
        .Field("rightButton", &ItemList::m_rightButton)
        .Field("leftButton", &ItemList::m_leftButton)
        .Field("listImage", &ItemList::m_listImage)
        .State("m_page", &ItemList::m_page)
        .State("m_selectId", &ItemList::m_selectId)
        .State("m_itemCount", &ItemList::m_itemCount)
        .State("ITEM_LIST_MAX", &ItemList::ITEM_LIST_MAX)
        .Op("OnListClick", &ItemList::OnListClick)
        .Op("OnLRButtonClick", [](ItemList& l, int left) { l.OnLRButtonClick(left != 0); })
        .Op("NextPage", &ItemList::NextPage)
        .Op("PrevPage", &ItemList::PrevPage)
        .Op("Reset", &ItemList::Reset)
        // Automation and test scenes: give or take an item by number.
        .Op("AddItemList", &ItemList::AddItemList)
        .Op("DeleteItemList", &ItemList::DeleteItemList);
}
