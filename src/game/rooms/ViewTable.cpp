/*
 * Maps view numbers to component type names and registers the types behind those names. The 70
 * table entries split into 48 classes registered by RegisterThinViews, 15 that register themselves
 * through RegisterOwnViews, and 7 uses of QuizBG, which is not registered here.
 * RegisterRoomComponents runs the three registration steps, patterns first. A new view class needs
 * both its table entry and a registration under the same name.
 */
#include "game/rooms/ViewTable.h"

#include <array>

#include "engine/Registry.h"
#include "game/rooms/BG014.h"
#include "game/rooms/BG018.h"
#include "game/rooms/BG031.h"
#include "game/rooms/BG038.h"
#include "game/rooms/BG040.h"
#include "game/rooms/BG045.h"
#include "game/rooms/BG047.h"
#include "game/rooms/BG048.h"
#include "game/rooms/BG051.h"
#include "game/rooms/BG057.h"
#include "game/rooms/BG059.h"
#include "game/rooms/BG062.h"
#include "game/rooms/BG063.h"
#include "game/rooms/BG066.h"
#include "game/rooms/BG067.h"
#include "game/rooms/Views.h"

namespace {

// Views 5, 7, 8, 9, 24, 32 and 53 are plain: pictures with neighbours (clues, mostly).
constexpr std::array<const char*, 70> kViews = {
    "BG001", "BG002",  "BG003",  "BG004",  "QuizBG", "BG006", "QuizBG", "QuizBG", "QuizBG", "BG010",  //  1-10
    "BG011", "BG012",  "BG013",  "BG014",  "BG015",  "BG016", "BG017",  "BG018",  "BG019",  "BG020",  // 11-20
    "BG021", "BG022",  "BG023",  "QuizBG", "BG025",  "BG026", "BG027",  "BG028",  "BG029",  "BG030",  // 21-30
    "BG031", "QuizBG", "BG033",  "BG034",  "BG035",  "BG036", "BG037",  "BG038",  "BG039",  "BG040",  // 31-40
    "BG041", "BG042",  "BG043",  "BG044",  "BG045",  "BG046", "BG047",  "BG048",  "BG049",  "BG050",  // 41-50
    "BG051", "BG052",  "QuizBG", "BG054",  "BG055",  "BG056", "BG057",  "BG058",  "BG059",  "BG060",  // 51-60
    "BG061", "BG062",  "BG063",  "BG064",  "BG065",  "BG066", "BG067",  "BG068",  "BG069",  "BG070",  // 61-70
};

// Registers T under its own name with the given pattern as base, and returns the builder so that
// the caller can chain fields. The thin classes need this because they only inherit a static
// Register: BG001::Register() would register ItemPlacement again, not BG001. The base is passed as
// a string, so nothing here checks it against the C++ base class; keep the two in step.
template <class T>
engine::TypeBuilder<T> View(const char* name, const char* base) {
    auto b = engine::Registry::Get().Register<T>(name);
    b.Base(base);
    return b;
}

// Base patterns come before those built on them: RoomView leads, and DialLock precedes
// SequenceLock, which names it as its base.
void RegisterPatterns() {
    RoomView::Register();
    ItemPlacement::Register();
    DoorView::Register();
    CardView::Register();
    ToggleDoorView::Register();
    DialLock::Register();
    CycleLock::Register();
    RotationLock::Register();
    LetterLock::Register();
    SequenceLock::Register();
}

// The classes are grouped by pattern. Fields already registered by a pattern are not repeated; a
// view adds only the objects that go by names of its own.
void RegisterThinViews() {
    using IP = ItemPlacement;
    View<BG001>("BG001", "ItemPlacement");
    // ItemPlacement::Register leaves out m_placed and m_resetView, so a view that uses them binds
    // them here. The same member gets a different name per view: m_placed is "balloon" here and
    // "map" in BG006.
    View<BG004>("BG004", "ItemPlacement").Field("balloon", &IP::m_placed).Field("bg020", &IP::m_resetView);
    View<BG006>("BG006", "ItemPlacement").Field("map", &IP::m_placed).Field("bg065", &IP::m_resetView);
    View<BG015>("BG015", "ItemPlacement");
    View<BG021>("BG021", "ItemPlacement").Field("book", &IP::m_placed).Field("bg019", &IP::m_resetView);
    View<BG049>("BG049", "ItemPlacement");
    View<BG052>("BG052", "ItemPlacement");
    View<BG056>("BG056", "ItemPlacement");
    View<BG058>("BG058", "ItemPlacement");

    View<BG002>("BG002", "DoorView");
    View<BG064>("BG064", "DoorView");

    // One member, m_card, goes by "Item" or "card" depending on the view, so the spelling and case
    // matter.
    View<BG011>("BG011", "CardView").Field("Item", &CardView::m_card);
    View<BG034>("BG034", "CardView").Field("card", &CardView::m_card);
    View<BG039>("BG039", "CardView").Field("Item", &CardView::m_card);

    View<BG016>("BG016", "RotationLock");
    View<BG019>("BG019", "CycleLock");
    View<BG020>("BG020", "CycleLock");
    View<BG025>("BG025", "CycleLock");
    View<BG027>("BG027", "CycleLock");
    View<BG030>("BG030", "CycleLock");
    View<BG065>("BG065", "CycleLock");
    View<BG068>("BG068", "CycleLock");
    View<BG035>("BG035", "LetterLock");
    View<BG054>("BG054", "LetterLock");
    // Adds two panel objects of its own on top of the lock, so its flag-driven table can name
    // "right" and "left".
    View<BG061>("BG061", "SequenceLock").Field("right", &BG061::m_right).Field("left", &BG061::m_left);
    View<BG069>("BG069", "SequenceLock");

    View<BG029>("BG029", "ToggleDoorView");

    // RoomView's tables refer to objects by these strings through FieldObject. A compartment whose
    // itemObject is "leftItem" finds BG017::m_leftItem that way; renaming a string here without
    // the data makes the lookup fail, which is logged.
    View<BG003>("BG003", "RoomView").Field("balloon", &BG003::m_balloon).Field("map", &BG003::m_map);
    View<BG010>("BG010", "RoomView");
    View<BG012>("BG012", "RoomView");
    View<BG013>("BG013", "RoomView").Field("light", &BG013::m_light);
    View<BG017>("BG017", "RoomView")
        .Field("left", &BG017::m_left)
        .Field("right", &BG017::m_right)
        .Field("leftItem", &BG017::m_leftItem)
        .Field("rightItem", &BG017::m_rightItem)
        .Field("up", &BG017::m_up)
        .Field("upItem", &BG017::m_upItem)
        .Field("totte", &BG017::m_totte);
    View<BG022>("BG022", "RoomView")
        .Field("pot", &BG022::m_pot)
        .Field("card", &BG022::m_card)
        .Field("book", &BG022::m_book);
    View<BG023>("BG023", "RoomView");
    View<BG026>("BG026", "RoomView").Field("cover", &BG026::m_cover).Field("Item", &BG026::m_Item);
    View<BG028>("BG028", "RoomView").Field("cover", &BG028::m_cover).Field("Item", &BG028::m_Item);
    View<BG033>("BG033", "RoomView");
    View<BG036>("BG036", "RoomView").Field("cover", &BG036::m_cover).Field("Item", &BG036::m_Item);
    View<BG037>("BG037", "RoomView").Field("light", &BG037::m_light);
    View<BG041>("BG041", "RoomView")
        .Field("left", &BG041::m_left)
        .Field("right", &BG041::m_right)
        .Field("leftItem", &BG041::m_leftItem)
        .Field("rightItem", &BG041::m_rightItem);
    View<BG042>("BG042", "RoomView");
    View<BG043>("BG043", "RoomView");
    View<BG044>("BG044", "RoomView")
        .Field("left", &BG044::m_left)
        .Field("right", &BG044::m_right)
        .Field("leftItem", &BG044::m_leftItem)
        .Field("rightItem", &BG044::m_rightItem);
    View<BG046>("BG046", "RoomView");
    View<BG050>("BG050", "RoomView");
    View<BG055>("BG055", "RoomView").Field("cover", &BG055::m_cover).Field("Item", &BG055::m_Item);
    View<BG060>("BG060", "RoomView").Field("light", &BG060::m_light);
    View<BG070>("BG070", "RoomView");
}

// These classes have a Register of their own, so they bring their own name, base and fields.
void RegisterOwnViews() {
    BG014::Register();
    BG018::Register();
    BG031::Register();
    BG038::Register();
    BG040::Register();
    BG045::Register();
    BG047::Register();
    BG048::Register();
    BG051::Register();
    BG057::Register();
    BG059::Register();
    BG062::Register();
    BG063::Register();
    BG066::Register();
    BG067::Register();
}

}  // namespace

// View numbers start at 1 and the array at 0: view 14 reads entry 13, "BG014", and view 5 reads
// entry 4, "QuizBG". Numbers outside the table, such as 0 or 71, give an empty string, which
// callers have to expect.
std::string ViewClassName(int no) {
    if (no < 1 || no > int(kViews.size())) return {};
    return kViews[size_t(no - 1)];
}

// The patterns go first, so the base names the views pass, such as "ItemPlacement", are already
// registered by then.
void RegisterRoomComponents() {
    RegisterPatterns();
    RegisterThinViews();
    RegisterOwnViews();
}
