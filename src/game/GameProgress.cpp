// The game scene's flag tables: how many cards were found; what the inventory holds and which
// answer page fits the progress come from the inventory and the answer pages.
#include <vector>

#include "game/Answer.h"
#include "game/GameMainScene.h"
#include "game/ItemList.h"
#include "state/GlobalData.h"

namespace {
using F = GlobalData::FLAG_ID;

constexpr F kCards[] = {
    F::FLAG_ID_BG011_ITEM, F::FLAG_ID_BG014_UP_ITEM2, F::FLAG_ID_BG017_UP_ITEM, F::FLAG_ID_BG031_LEFT_ITEM,
    F::FLAG_ID_BG034_ITEM, F::FLAG_ID_BG039_ITEM,     F::FLAG_ID_BG045_ITEM,    F::FLAG_ID_BG047_ITEM,
    F::FLAG_ID_BG057_ITEM, F::FLAG_ID_BG063_ITEM,     F::FLAG_ID_BG022_ITEM,
};

}  // namespace

// The inventory's own table decides what the bar holds; the scene adds those items at start.
std::vector<int> GameMainScene::InventoryFromFlags() { return ItemList::ItemsFromFlags(); }

int GameMainScene::CardCountFromFlags() {
    int n = 0;
    for (F f : kCards) n += GlobalData::IsFlag(f) ? 1 : 0;
    return n;
}

int GameMainScene::AnswerPageForProgress() { return Answer::ProgressPage(); }
