// The inventory bar, the detail window with the air parts, and the answer pages, on the items test
// scene (the real templates, with a stand-in for the game scene).
#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/SettledFrame.h"

#include "app/Registration.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RuledLines.h"
#include "game/AirParts.h"
#include "game/Answer.h"
#include "game/AnswerSub.h"
#include "game/DetailWindow.h"
#include "game/ItemList.h"
#include "game/ItemListTestHost.h"
#include "state/GlobalData.h"
#include "state/QueLanguage.h"

namespace fs = std::filesystem;
using G = GlobalData;
using H = ItemListHost;

namespace {

// Turns the flags into a list of numbers for the failure message, so a failing row can be told
// from its neighbours. The cast to int is what lets to_string take an enum value.
std::string Flags(std::initializer_list<G::FLAG_ID> flags) {
    std::string s;
    for (auto f : flags) s += std::to_string(int(f)) + " ";
    return s;
}

// The flags live in global save data, so it is replaced with a fresh SaveData first. Without that,
// a row would also see the flags set by the row before it.
void SetFlags(std::initializer_list<G::FLAG_ID> flags) {
    G::SetSaveData(SaveData{});
    for (auto f : flags) G::SetFlag(f);
}

}  // namespace

// The inventory a game starts with, from the flags alone.
TEST(ItemRebuild, RowsFromFlags) {
    // flags only refers to an array that the braces create, and that array lives as long as the
    // cases table below. A Case copied out of this function would be left with a dangling list.
    struct Case {
        std::initializer_list<G::FLAG_ID> flags;
        std::vector<int> items;
    };
    // Found flags bring an item in and later flags take it out. With both air parts found the list
    // is the two parts, AIR_PARTS_COMP replaces them with the single air item, and BG004_SET_ITEM
    // then removes that as well.
    const Case cases[] = {
        {{}, {}},
        {{G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_BG017_LEFT_ITEM}, {H::ITEM_ID_AIR_PARTS1, H::ITEM_ID_AIR_PARTS2}},
        {{G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_BG017_LEFT_ITEM, G::FLAG_ID_AIR_PARTS_COMP}, {H::ITEM_ID_AIR}},
        {{G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_BG017_LEFT_ITEM, G::FLAG_ID_AIR_PARTS_COMP,
          G::FLAG_ID_BG004_SET_ITEM},
         {}},
        // The remote before the clear, used up by the computer; found again after it, used up by the slot.
        {{G::FLAG_ID_BG031_RIGHT_ITEM}, {H::ITEM_ID_REMOCON}},
        {{G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR}, {}},
        {{G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR, G::FLAG_ID_CLEAR, G::FLAG_ID_BG031_RIGHT_ITEM2},
         {H::ITEM_ID_REMOCON}},
        {{G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR, G::FLAG_ID_BG031_RIGHT_ITEM2, G::FLAG_ID_BG057_ITEM},
         {}},
        // The plate: dirty until washed, washed until the map box takes it.
        {{G::FLAG_ID_BG026_ITEM}, {H::ITEM_ID_DISH1}},
        {{G::FLAG_ID_BG026_ITEM, G::FLAG_ID_BG048_SET_ITEM}, {H::ITEM_ID_DISH2}},
        {{G::FLAG_ID_BG026_ITEM, G::FLAG_ID_BG048_SET_ITEM, G::FLAG_ID_BG027_CLEAR}, {}},
        // Items enter in the table's order, not the order they were found.
        {{G::FLAG_ID_BG028_ITEM, G::FLAG_ID_BG018_LEFT_ITEM, G::FLAG_ID_BG014_UP_ITEM},
         {H::ITEM_ID_BOOK, H::ITEM_ID_KEY1, H::ITEM_ID_MAP}},
        {{G::FLAG_ID_BG036_ITEM, G::FLAG_ID_BG044_LEFT_ITEM, G::FLAG_ID_BG040_WHITE_CLEAR, G::FLAG_ID_BG041_RIGHT_ITEM},
         {H::ITEM_ID_KEY2}},
    };
    for (const Case& c : cases) {
        SetFlags(c.flags);
        // Vectors are compared element by element, so the order of the items counts as much as
        // their presence.
        EXPECT_EQ(ItemList::ItemsFromFlags(), c.items) << "flags " << Flags(c.flags);
    }
    // Leaves no flags behind for tests that run later in the same process.
    G::SetSaveData(SaveData{});
}

// The answer page for each stage of the game.
TEST(AnswerChoice, PageFollowsProgress) {
    // The order of this table is the order of the game's steps. Entry i is the flag that moves the
    // answer from page i to page i + 1, so its 15 entries lead through pages 0 to 15.
    const G::FLAG_ID before[] = {
        G::FLAG_ID_BG017_LEFT_ITEM,  G::FLAG_ID_BG014_UP_ITEM,    G::FLAG_ID_BG018_RIGHT_ITEM, G::FLAG_ID_BG001_OPEN,
        G::FLAG_ID_BG036_ITEM,       G::FLAG_ID_BG031_RIGHT_ITEM, G::FLAG_ID_BG044_LEFT_ITEM,  G::FLAG_ID_BG058_OPEN,
        G::FLAG_ID_BG044_RIGHT_ITEM, G::FLAG_ID_BG067_CLEAR,      G::FLAG_ID_BG062_ITEM,       G::FLAG_ID_BG055_ITEM,
        G::FLAG_ID_BG026_ITEM,       G::FLAG_ID_BG028_ITEM,       G::FLAG_ID_BG014_DOWN_ITEM,
    };
    G::SetSaveData(SaveData{});
    EXPECT_EQ(Answer::ProgressPage(), 0);
    EXPECT_STREQ(Answer::PagesAddress(), "Answer1");
    // Flags pile up over the loop, so each pass has steps 0 to i done and expects the first step
    // still open. After the first flag that is page 1, after the last page 15.
    for (size_t i = 0; i < std::size(before); ++i) {
        G::SetFlag(before[i]);
        EXPECT_EQ(Answer::ProgressPage(), int(i) + 1) << "after flag " << int(before[i]);
    }
    // A later step done out of order does not skip the earlier one.
    G::SetSaveData(SaveData{});
    // These are entries 0 and 4 of the table. Entry 1, BG014_UP_ITEM, is still open, so the page
    // is 1 and not 5.
    G::SetFlag(G::FLAG_ID_BG017_LEFT_ITEM);
    G::SetFlag(G::FLAG_ID_BG036_ITEM);
    EXPECT_EQ(Answer::ProgressPage(), 1);

    G::SetSaveData(SaveData{});
    // The clear flag switches to the second set of pages, whose own three steps start at page 1.
    // Page 0 comes last here: it is what remains when all three flags are set, instead of a page
    // 4.
    G::SetFlag(G::FLAG_ID_CLEAR);
    EXPECT_STREQ(Answer::PagesAddress(), "Answer2");
    EXPECT_EQ(Answer::ProgressPage(), 1);
    G::SetFlag(G::FLAG_ID_BG057_ITEM);
    EXPECT_EQ(Answer::ProgressPage(), 2);
    G::SetFlag(G::FLAG_ID_BG063_ITEM);
    EXPECT_EQ(Answer::ProgressPage(), 3);
    G::SetFlag(G::FLAG_ID_BG014_UP_ITEM2);
    EXPECT_EQ(Answer::ProgressPage(), 0);
    G::SetSaveData(SaveData{});

    // The number in the id is the index plus one, padded to three digits: index 2 gives 003 and
    // index 47 gives 048.
    EXPECT_EQ(AnswerSub::TextId(2, 2), "ST_ANSWER2_003");
    EXPECT_EQ(AnswerSub::TextId(1, 47), "ST_ANSWER1_048");
}

TEST(ItemNumber, FromName) {
    // A number needs both a prefix and digits: "Item" lacks the digits, "12" lacks the prefix, and
    // both give -1. IconInSlot relies on this to pass over children that are not items.
    EXPECT_EQ(ItemNumberFromName("Item019"), 19);
    EXPECT_EQ(ItemNumberFromName("Pic005"), 5);
    EXPECT_EQ(ItemNumberFromName("Item"), -1);
    EXPECT_EQ(ItemNumberFromName("12"), -1);
}

class ItemsScene : public ::testing::Test {
protected:
    // Global state (data directory, language, save data) is set before the engine is built and the
    // scene loaded, so the scene starts from known values. A failed ASSERT here keeps the test
    // body from running, but TearDown still runs.
    void SetUp() override {
        // SetUp runs once per test while the registration is shared by the whole process, so a
        // static remembers that it is done.
        static bool registered = false;
        if (!registered) {
            app::RegisterAllComponents();
            registered = true;
        }
        // The process id keeps test programs running side by side out of each other's directory.
        // Leftovers under the same name are removed before it is created again.
        m_dir = fs::temp_directory_path() / ("lockbox_items_" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        engine::platform::SetDataDir(m_dir.string() + "/");
        QueLanguage::SetOriginalLang(QueLanguage::QUE_LANGUAGE_EN);
        G::ChangeLanguage(QueLanguage::QUE_LANGUAGE_NON);
        G::SetSaveData(SaveData{});
        engine::EngineOptions options;
        options.render = false;
        m_engine = std::make_unique<engine::Engine>(options);
        G::ClearStringTables();
        ASSERT_TRUE(m_engine->Scenes().LoadRootScene("ItemsTest"));
        // The host is looked up again on each pass because it may not exist yet, and the null
        // check must come before m_phase is read. The limit of 2000 frames turns a scene that
        // never gets ready into a failed assertion instead of a hang.
        for (int i = 0; i < 2000 && (!Host() || Host()->m_phase != 2); ++i) test::SettledFrame(*m_engine);
        ASSERT_TRUE(Host() && Host()->m_phase == 2);
        list = Get<ItemList>("ItemList");
        window = Get<DetailWindow>("DetailWindow");
        answer = Get<Answer>("Answer");
        ASSERT_TRUE(list && window && answer);
    }
    void TearDown() override {
        // The engine goes first, while its data directory still exists. From here on list, window
        // and answer point to destroyed objects. If SetUp failed early, m_engine is null and the
        // reset does nothing.
        m_engine.reset();
        fs::remove_all(m_dir);
        G::SetSaveData(SaveData{});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine->Frame();
    }
    // Inactive objects must be found too, since several tests check that a picture or icon exists
    // but is hidden.
    engine::Object* Find(const std::string& path) { return m_engine->GetWorld().FindIncludingInactive(path); }
    // Gives null when the path names no object, so a test can assert on the pointer before using
    // it.
    template <class T>
    T* Get(const std::string& path) {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    ItemListTestHost* Host() { return Get<ItemListTestHost>("ItemsTest"); }
    // The button can be pressed only when there is more than one page: off with four items, on
    // with five.
    bool PageButtonOn() { return Get<engine::Button>("ItemList/NextPage")->Interactable(); }
    // The item whose icon stands, shown, in slot k (-1: none).
    int IconInSlot(int k) {
        engine::Object* slot = list->m_listListParent[size_t(k)];
        // A slot can also hold the selection marker, so a child counts only if it is active and
        // its name yields an item number above 0. The first such child is the answer.
        for (auto& ch : slot->Children())
            if (ch->ActiveSelf() && ItemNumberFromName(ch->Name()) > 0) return ItemNumberFromName(ch->Name());
        return -1;
    }
    // Runs single frames until the opening animation is over, at most 120 of them. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void WaitOpen() {
        for (int i = 0; i < 120 && window->m_status != DetailWindow::DETAIL_STATUS_WAIT; ++i) Frames(1);
        ASSERT_EQ(window->m_status, DetailWindow::DETAIL_STATUS_WAIT);
    }
    // The counterpart of WaitOpen: the window can be opened again only once this state is reached.
    void WaitClosed() {
        for (int i = 0; i < 120 && window->m_status != DetailWindow::DETAIL_STATUS_NON; ++i) Frames(1);
        ASSERT_EQ(window->m_status, DetailWindow::DETAIL_STATUS_NON);
    }

    fs::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
    // These three are borrowed from the scene and belong to the engine.
    ItemList* list = nullptr;
    DetailWindow* window = nullptr;
    Answer* answer = nullptr;
};

TEST_F(ItemsScene, PagingFourSlots) {
    // The page and slot numbers below are worked out for four slots, so the test stops here if
    // that changes.
    ASSERT_EQ(list->ITEM_LIST_MAX, 4);
    for (int id : {1, 2, 3, 4}) list->AddItemList(id);
    EXPECT_FALSE(PageButtonOn());
    list->AddItemList(5);
    list->AddItemList(5);  // held already: nothing changes
    EXPECT_EQ(list->Items(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(PageButtonOn());
    // Item 5 stands at index 4 of the list: 4 / 4 gives page 1, and 4 % 4 gives slot 0.
    EXPECT_EQ(list->PageOfItem(5), 1);
    EXPECT_EQ(list->SlotOfItem(5), 0);

    list->NextPage();
    EXPECT_EQ(list->GetPage(), 1);
    EXPECT_EQ(IconInSlot(0), 5);
    EXPECT_EQ(IconInSlot(1), -1);
    // An icon that is off the page may be gone from this parent or merely inactive; both pass. The
    // first Find guards the second against null.
    EXPECT_FALSE(Find("ItemList/Item/Item001") && Find("ItemList/Item/Item001")->ActiveSelf());
    list->NextPage();  // past the last page: back to 0
    EXPECT_EQ(list->GetPage(), 0);
    EXPECT_EQ(IconInSlot(0), 1);
    list->PrevPage();  // before page 0: the last page
    EXPECT_EQ(list->GetPage(), 1);

    // Four items left: one page, and page 1 falls back to page 0.
    list->DeleteItemList(2);
    // The list is now 1, 3, 4, 5. Later items move up to close the gap, which puts item 3 in slot
    // 1 and item 5 in slot 3.
    EXPECT_FALSE(PageButtonOn());
    EXPECT_EQ(list->GetPage(), 0);
    EXPECT_EQ(IconInSlot(1), 3);
    EXPECT_EQ(IconInSlot(3), 5);
    list->DeleteItemList(9);  // not held: only the selection goes
    EXPECT_EQ(list->Items().size(), 4u);
}

// An empty list still counts as one page, so wrapping forwards and backwards both end on page 0
// and the page number stays valid.
TEST_F(ItemsScene, PagingEmptyStaysOnPageZero) {
    list->NextPage();
    EXPECT_EQ(list->GetPage(), 0);
    list->PrevPage();
    EXPECT_EQ(list->GetPage(), 0);
    list->OnListClick(0);  // empty slot
    EXPECT_EQ(list->GetSelectId(), -1);
    EXPECT_EQ(list->PageCount(), 1);
}

// Follows the rules of a tap on a slot. A tap on an unselected item selects it, a tap on the
// selected one opens the window or switches it to that item, and a tap on the item already shown
// closes it.
TEST_F(ItemsScene, SelectOpenSwitchClose) {
    list->AddItemList(H::ITEM_ID_BOOK);
    list->AddItemList(H::ITEM_ID_MAP);
    engine::Object* marker = Find("ItemList/SelectImage");
    if (!marker) marker = list->m_selectImage;

    list->OnListClick(0);  // select the book
    EXPECT_EQ(list->GetSelectId(), H::ITEM_ID_BOOK);
    EXPECT_TRUE(list->m_selectImage->ActiveSelf());
    // The marker is moved under the slot of the selected item, so its path changes with the
    // selection. It is therefore reached through the list's own pointer.
    EXPECT_EQ(list->m_selectImage->Parent(), list->m_listListParent[0]);
    EXPECT_FALSE(window->IsOpen());

    list->OnListClick(0);  // again: the window opens on it
    EXPECT_EQ(window->GetItemId(), H::ITEM_ID_BOOK);
    // The window must finish opening first, because it cannot be closed before that.
    WaitOpen();
    EXPECT_EQ(Get<engine::Text>("Canvas/InfoText")->GetText(), "Old Book");

    list->OnListClick(1);  // another item: only the selection moves
    EXPECT_EQ(list->GetSelectId(), H::ITEM_ID_MAP);
    EXPECT_EQ(window->GetItemId(), H::ITEM_ID_BOOK);
    EXPECT_EQ(list->m_selectImage->Parent(), list->m_listListParent[1]);

    list->OnListClick(1);  // the window switches to it
    EXPECT_EQ(window->GetItemId(), H::ITEM_ID_MAP);
    // Pictures are named after item numbers, 18 for the map and 8 for the book. No frame has run
    // since the tap, so the switch takes effect at once.
    EXPECT_TRUE(Find("DetailWindow/Window/Items/Item018")->ActiveSelf());
    EXPECT_FALSE(Find("DetailWindow/Window/Items/Item008")->ActiveSelf());

    // No wait is needed after a switch: the window stays in a state from which it can close.
    list->OnListClick(1);  // and closes
    EXPECT_TRUE(window->IsCloseAnim());
    // The id is dropped when the closing starts, not when it ends. An id of -1 therefore does not
    // mean that the window can be opened again.
    EXPECT_EQ(window->GetItemId(), -1);
    // While it closes the window refuses to open.
    EXPECT_FALSE(Host()->StartDetailWindow(H::ITEM_ID_BOOK));
    WaitClosed();
    EXPECT_TRUE(Host()->StartDetailWindow(H::ITEM_ID_BOOK));

    // A removal hides the marker, whichever item was selected.
    list->DeleteItemList(H::ITEM_ID_BOOK);
    EXPECT_EQ(list->GetSelectId(), -1);
    EXPECT_FALSE(list->m_selectImage->ActiveSelf());
}

// A close request during the opening is dropped, not kept for later: the window still reaches its
// waiting state, and only a second request closes it.
TEST_F(ItemsScene, WindowStillOpeningCannotClose) {
    Host()->StartDetailWindow(H::ITEM_ID_KEY1);
    window->EndWindow(true);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_FALSE(window->IsCloseAnim());
    WaitOpen();
    window->EndWindow(true);
    EXPECT_TRUE(window->IsCloseAnim());
    WaitClosed();
    EXPECT_EQ(window->GetItemId(), -1);
}

// Combining needs one part shown in the window and the other part selected in the list. The wrong
// selections are tried first and must leave list, flag and save requests untouched.
TEST_F(ItemsScene, AirPartsCombineOnlyWithThePartner) {
    list->AddItemList(H::ITEM_ID_AIR_PARTS1);
    list->AddItemList(H::ITEM_ID_BOOK);
    list->AddItemList(H::ITEM_ID_AIR_PARTS2);
    auto* part1Picture = Get<AirParts>("DetailWindow/Window/Items/Item005");
    auto* part2Picture = Get<AirParts>("DetailWindow/Window/Items/Item006");
    ASSERT_TRUE(part1Picture && part2Picture);
    EXPECT_EQ(part1Picture->no, 0);

    // The items stand in the order they were added: part 1 in slot 0, the book in slot 1, part 2
    // in slot 2.
    list->OnListClick(0);
    list->OnListClick(0);  // part 1's window, part 1 selected
    WaitOpen();
    part1Picture->OnClick();  // its own part selected: nothing
    // Selecting another item does not change what the window shows, so part 1's picture can still
    // be tapped with the book selected.
    list->OnListClick(1);     // the book: nothing either
    part1Picture->OnClick();
    EXPECT_EQ(list->Items(), (std::vector<int>{5, 8, 6}));
    EXPECT_FALSE(G::IsFlag(G::FLAG_ID_AIR_PARTS_COMP));
    EXPECT_EQ(Host()->m_saveRequests, 0);

    list->OnListClick(2);  // part 2 selected, part 1's picture tapped
    part1Picture->OnClick();
    // Both parts leave the list and the air joins at its end, behind the book.
    EXPECT_EQ(list->Items(), (std::vector<int>{H::ITEM_ID_BOOK, H::ITEM_ID_AIR}));
    EXPECT_EQ(window->GetItemId(), H::ITEM_ID_AIR);
    EXPECT_TRUE(Find("DetailWindow/Window/Items/Item007")->ActiveSelf());
    EXPECT_FALSE(Find("DetailWindow/Window/Items/Item005")->ActiveSelf());
    EXPECT_EQ(Get<engine::Text>("Canvas/InfoText")->GetText(), "Air Pump");
    EXPECT_TRUE(G::IsFlag(G::FLAG_ID_AIR_PARTS_COMP));
    // One combination asks for one save, so the new flag is stored without waiting for another
    // event.
    EXPECT_EQ(Host()->m_saveRequests, 1);
    EXPECT_EQ(list->GetSelectId(), -1);
    // The flag alone makes the next game start with the air.
    EXPECT_EQ(ItemList::ItemsFromFlags(), (std::vector<int>{H::ITEM_ID_AIR}));
}

TEST_F(ItemsScene, AnswerPagesAndTabs) {
    AnswerSub* sub = Get<AnswerSub>("Answer1");
    ASSERT_TRUE(sub);
    // Sixteen pages with three texts each, one per tab, make the 48 texts checked below. The child
    // counts are asserted first because Child(0) and Child(2) are used later.
    ASSERT_EQ(sub->PageCount(), 16);
    for (int p = 0; p < 16; ++p) ASSERT_GE(sub->GetObject()->Child(size_t(p))->ChildCount(), 3u) << "page " << p;
    EXPECT_EQ(sub->m_drawText.size(), 48u);
    // The first two steps of the game are done, so the answer must open on page 2.
    G::SetFlag(G::FLAG_ID_BG017_LEFT_ITEM);
    G::SetFlag(G::FLAG_ID_BG014_UP_ITEM);
    Host()->ShowAnswer();
    Frames(2);
    EXPECT_EQ(Get<engine::Text>("Answer/Tab2/Label")->GetText(), "Answer");
    engine::Object* page2 = sub->GetObject()->Child(2);
    EXPECT_TRUE(page2->ActiveSelf());
    EXPECT_TRUE(page2->Child(0)->ActiveSelf());
    EXPECT_FALSE(page2->Child(2)->ActiveSelf());
    // Page 2, tab 0 is text index 2 * 3 + 0 = 6, and the id counts from one, hence 007.
    EXPECT_EQ(page2->Child(0)->GetComponent<engine::Text>()->GetText(), G::GetStringData("ST_ANSWER1_007"));
    // Without this check, a missing string could make the comparison above pass with two empty
    // texts.
    EXPECT_FALSE(G::GetStringData("ST_ANSWER1_007").empty());
    // The page's rules lie under its lines of text, one pitch for both (world y of each line's foot).
    auto* text = page2->Child(0)->GetComponent<engine::Text>();
    auto* rules = Get<engine::RuledLines>("Answer/Rules");
    ASSERT_TRUE(rules);
    // World y of an object's upper edge. In local coordinates y grows upwards, so the top is r.y +
    // r.h.
    auto topOf = [](engine::Object* o) {
        const engine::Rect r = o->LocalRect();
        return o->WorldTransform().Apply({r.x, r.y + r.h}).y;
    };
    const auto& lines = text->Layout().lines;
    // One line would prove only the starting offset; a second is needed to compare the pitch. The
    // next check keeps the rule index within range.
    ASSERT_GE(lines.size(), 2u);
    ASSERT_GE(rules->RuleOffsets().size(), lines.size());
    // Line positions and rule offsets are both measured downwards from the top of their own
    // object, so they are subtracted from its world y before the two are compared.
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_NEAR(topOf(rules->GetObject()) - rules->RuleOffsets()[i],
                    topOf(text->GetObject()) - (lines[i].top + lines[i].height), 0.5f)
            << "line " << i;

    answer->OnTagClikc(2);
    EXPECT_TRUE(page2->Child(2)->ActiveSelf());
    EXPECT_FALSE(page2->Child(0)->ActiveSelf());
    EXPECT_TRUE(Find("Answer/Tab2/Selected")->ActiveSelf());
    EXPECT_FALSE(Find("Answer/Tab0/Selected")->ActiveSelf());

    // Back to the progress page, on tab 0.
    G::SetFlag(G::FLAG_ID_BG018_RIGHT_ITEM);
    Host()->ShowAnswer();
    engine::Object* page3 = sub->GetObject()->Child(3);
    EXPECT_FALSE(page2->ActiveSelf());
    EXPECT_TRUE(page3->ActiveSelf());
    EXPECT_TRUE(page3->Child(0)->ActiveSelf());
    EXPECT_TRUE(Find("Answer/Tab0/Selected")->ActiveSelf());

    // A page beyond the set changes nothing.
    sub->OnClickNo(16, 1);
    EXPECT_TRUE(page3->ActiveSelf());
    EXPECT_EQ(sub->m_drawNo, 3);
}

TEST_F(ItemsScene, EveryItemHasIconPictureAndName) {
    // The card is the one exception: it needs no icon in the list, yet its picture and its name
    // must exist.
    for (int id = 1; id <= 19; ++id) {
        char name[16];
        std::snprintf(name, sizeof name, "Item%03d", id);
        if (id != H::ITEM_ID_CARD) { EXPECT_TRUE(Find(std::string("ItemList/Item/") + name)) << name; }
        EXPECT_TRUE(Find(std::string("DetailWindow/Window/Items/") + name)) << name;
        // The buffer is used again for the text id. The longest result, such as ST_INFO_019, takes
        // 12 characters with its end mark and fits in 16.
        std::snprintf(name, sizeof name, "ST_INFO_%03d", id);
        EXPECT_FALSE(G::GetStringData(name).empty()) << name;
    }
}
