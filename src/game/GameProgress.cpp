// The flag tables of the game scene: what the inventory holds, how many cards were found and
// which answer page fits the progress.
#include <vector>

#include "game/GameMainScene.h"
#include "state/GlobalData.h"

namespace {
using F = GlobalData::FLAG_ID;
using G = GameMainScene;

struct Holding {
    F taken, usedUp;
    G::ITEM_ID item;
};

// Possession is the difference of two flags; rows in the order items enter the bar.
constexpr Holding kHoldings[] = {
    {F::FLAG_ID_BG014_UP_ITEM, F::FLAG_ID_BG021_SET_ITEM, G::ITEM_ID_BOOK},
    {F::FLAG_ID_BG018_RIGHT_ITEM, F::FLAG_ID_AIR_PARTS_COMP, G::ITEM_ID_AIR_PARTS1},
    {F::FLAG_ID_BG017_LEFT_ITEM, F::FLAG_ID_AIR_PARTS_COMP, G::ITEM_ID_AIR_PARTS2},
    {F::FLAG_ID_AIR_PARTS_COMP, F::FLAG_ID_BG004_SET_ITEM, G::ITEM_ID_AIR},
    {F::FLAG_ID_BG018_LEFT_ITEM, F::FLAG_ID_BG001_SET_ITEM, G::ITEM_ID_KEY1},
    {F::FLAG_ID_BG036_ITEM, F::FLAG_ID_BG040_WHITE_CLEAR, G::ITEM_ID_WHITE_HORSE},
    {F::FLAG_ID_BG044_LEFT_ITEM, F::FLAG_ID_BG040_WHITE_CLEAR, G::ITEM_ID_WHITE_TOWER},
    {F::FLAG_ID_BG041_RIGHT_ITEM, F::FLAG_ID_BG058_SET_ITEM, G::ITEM_ID_KEY2},
    {F::FLAG_ID_BG062_ITEM, F::FLAG_ID_BG056_SET_ITEM, G::ITEM_ID_KEY3},
    {F::FLAG_ID_BG041_LEFT_ITEM, F::FLAG_ID_BG052_SET_ITEM, G::ITEM_ID_KEY4},
    {F::FLAG_ID_BG014_DOWN_ITEM, F::FLAG_ID_BG040_BLACK_CLEAR, G::ITEM_ID_BLACK_TOWER},
    {F::FLAG_ID_BG031_RIGHT_ITEM, F::FLAG_ID_BG067_CLEAR, G::ITEM_ID_REMOCON},
    {F::FLAG_ID_BG031_RIGHT_ITEM2, F::FLAG_ID_BG057_ITEM, G::ITEM_ID_REMOCON},  // after the clear
    {F::FLAG_ID_BG017_RIGHT_ITEM, F::FLAG_ID_BG018_SET_ITEM, G::ITEM_ID_KEYBOARD},
    {F::FLAG_ID_BG044_RIGHT_ITEM, F::FLAG_ID_BG015_SET_ITEM, G::ITEM_ID_TOTTE},
    {F::FLAG_ID_BG055_ITEM, F::FLAG_ID_BG049_SET_ITEM, G::ITEM_ID_SPANA},
    {F::FLAG_ID_BG026_ITEM, F::FLAG_ID_BG048_SET_ITEM, G::ITEM_ID_DISH1},
    {F::FLAG_ID_BG048_SET_ITEM, F::FLAG_ID_BG027_CLEAR, G::ITEM_ID_DISH2},
    {F::FLAG_ID_BG028_ITEM, F::FLAG_ID_BG006_SET_ITEM, G::ITEM_ID_MAP},
};

constexpr F kCards[] = {
    F::FLAG_ID_BG011_ITEM, F::FLAG_ID_BG014_UP_ITEM2, F::FLAG_ID_BG017_UP_ITEM, F::FLAG_ID_BG031_LEFT_ITEM,
    F::FLAG_ID_BG034_ITEM, F::FLAG_ID_BG039_ITEM,     F::FLAG_ID_BG045_ITEM,   F::FLAG_ID_BG047_ITEM,
    F::FLAG_ID_BG057_ITEM, F::FLAG_ID_BG063_ITEM,     F::FLAG_ID_BG022_ITEM,
};

// Page n explains the step of the n-th flag; all set: the last page (before the clear 15).
constexpr F kAnswerPagesBefore[] = {
    F::FLAG_ID_BG017_LEFT_ITEM, F::FLAG_ID_BG014_UP_ITEM, F::FLAG_ID_BG018_RIGHT_ITEM, F::FLAG_ID_BG001_OPEN,
    F::FLAG_ID_BG036_ITEM,      F::FLAG_ID_BG031_RIGHT_ITEM, F::FLAG_ID_BG044_LEFT_ITEM, F::FLAG_ID_BG058_OPEN,
    F::FLAG_ID_BG044_RIGHT_ITEM, F::FLAG_ID_BG067_CLEAR, F::FLAG_ID_BG062_ITEM, F::FLAG_ID_BG055_ITEM,
    F::FLAG_ID_BG026_ITEM,      F::FLAG_ID_BG028_ITEM,   F::FLAG_ID_BG014_DOWN_ITEM,
};
// After the clear the pages are 1, 2, 3 and 0 when all are done.
constexpr F kAnswerPagesAfter[] = {F::FLAG_ID_BG057_ITEM, F::FLAG_ID_BG063_ITEM, F::FLAG_ID_BG014_UP_ITEM2};
}  // namespace

std::vector<int> GameMainScene::InventoryFromFlags() {
    std::vector<int> items;
    for (const auto& h : kHoldings)
        if (GlobalData::IsFlag(h.taken) && !GlobalData::IsFlag(h.usedUp)) items.push_back(h.item);
    return items;
}

int GameMainScene::CardCountFromFlags() {
    int n = 0;
    for (F f : kCards) n += GlobalData::IsFlag(f) ? 1 : 0;
    return n;
}

int GameMainScene::AnswerPageForProgress() {
    if (GlobalData::IsFlag(F::FLAG_ID_CLEAR)) {
        for (int i = 0; i < 3; ++i)
            if (!GlobalData::IsFlag(kAnswerPagesAfter[i])) return i + 1;
        return 0;
    }
    for (int i = 0; i < 15; ++i)
        if (!GlobalData::IsFlag(kAnswerPagesBefore[i])) return i;
    return 15;
}
