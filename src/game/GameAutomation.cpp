/*
 * Gives an automation driver yes/no questions about the running game and one action on its
 * inventory bar. The callbacks look up the scene and the bar afresh on each call through the
 * current world, so they hold no pointers across a scene change. The conditions share one wrapper
 * for checking their argument, and a malformed argument is reported as an error, distinct from a
 * plain false. The select command can take many frames: it returns Continue between taps, keeps
 * the frame of its next permitted action in the driver's state, and works by tapping the bar's own
 * controls.
 */
#include "game/GameAutomation.h"

#include <algorithm>
#include <charconv>

#include "engine/AutomationHooks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/GameMainScene.h"
#include "game/ItemList.h"
#include "game/QuizData.h"
#include "state/GlobalData.h"

namespace {
using Args = std::vector<std::string>;
using engine::automation::Step;

// The whole string must be one decimal int: "12" passes, "12x" fails because parsing stops before
// the end, and "", "+5" and a number too large for int fail too.
bool ParseInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Gives nullptr when there is no world, no object of that name or no such component on it, so
// callers test the result.
GameMainScene* Game() {
    engine::World* w = engine::World::Current();
    engine::Object* o = w ? w->Find("GameMainScene") : nullptr;
    return o ? o->GetComponent<GameMainScene>() : nullptr;
}

// The inventory bar: the game scene's, or any bar on screen (the items test scene).
ItemList* Bar() {
    // A scene that exists but has no bar set falls through to the search by name.
    if (GameMainScene* g = Game(); g && g->m_itemList) return g->m_itemList;
    engine::World* w = engine::World::Current();
    engine::Object* o = w ? w->Find("ItemList") : nullptr;
    return o ? o->GetComponent<ItemList>() : nullptr;
}

// Items in the inventory bar now, in bar order.
std::vector<int> HeldItems() {
    // Returns a copy of the list. A missing bar gives an empty list, which makes "item" false and
    // "noitem" true for any number.
    ItemList* bar = Bar();
    return bar ? bar->m_listId : std::vector<int>{};
}

// The test is a plain function pointer, so a lambda passed here must capture nothing. The name is
// kept as a pointer by the callback and has to outlive the registration, as string literals do.
void NumberCondition(const char* name, std::optional<bool> (*test)(int)) {
    const std::string usage = std::string(name) + " N";
    engine::automation::RegisterCondition(usage,
                                          [name, test](const Args& a, std::string& error) -> std::optional<bool> {
                                              int n = 0;
                                              if (a.size() != 1 || !ParseInt(a[0], n)) {
                                                  error = std::string(name) + " wants one number";
                                                  return std::nullopt;
                                              }
                                              return test(n);
                                          });
}
}  // namespace

void RegisterGameAutomation() {
    NumberCondition("flag", [](int n) -> std::optional<bool> {
        // The range is tested before the cast to FLAG_ID, so a number outside the flags reads as
        // not set and is no error.
        return n >= 0 && n < GlobalData::FLAG_MAX && GlobalData::IsFlag(GlobalData::FLAG_ID(n));
    });
    NumberCondition("noflag", [](int n) -> std::optional<bool> {
        // The exact opposite of "flag", so "noflag -1" is true.
        return !(n >= 0 && n < GlobalData::FLAG_MAX && GlobalData::IsFlag(GlobalData::FLAG_ID(n)));
    });
    NumberCondition("view", [](int n) -> std::optional<bool> {
        GameMainScene* g = Game();
        // A matching number does not count during the init phase, because InitPhase has yet to
        // hand the quiz its scene.
        return g && g->m_quiz && g->m_quiz->GetBgNo() == n && g->m_phase != GameMainScene::GAME_PARENT_SCENE_INIT_PHASE;
    });
    NumberCondition("item", [](int n) -> std::optional<bool> {
        auto held = HeldItems();
        return std::find(held.begin(), held.end(), n) != held.end();
    });
    NumberCondition("noitem", [](int n) -> std::optional<bool> {
        auto held = HeldItems();
        return std::find(held.begin(), held.end(), n) == held.end();
    });

    // select ITEM: page the bar until the item's slot is shown, then tap that slot.
    engine::automation::RegisterCommand("select ITEM",
                                        [](const Args& a, engine::automation::Driver& d, std::string& msg) -> Step {
                                            int item = 0;
                                            if (a.size() != 1 || !ParseInt(a[0], item)) {
                                                msg = "select wants one item number";
                                                return Step::Error;
                                            }
                                            ItemList* list = Bar();
                                            if (!list) {
                                                msg = "select: no inventory bar";
                                                return Step::Error;
                                            }
                                            // After a page tap at frame 12 the state holds 15, so
                                            // the calls at frames 13 and 14 only wait.
                                            if (d.frames > 0 && d.frames < d.state)
                                                return Step::Continue;  // let the last tap land
                                            // The list is read again on every step, so an item
                                            // that leaves the bar while paging ends the command as
                                            // failed.
                                            const auto& held = list->m_listId;
                                            auto it = std::find(held.begin(), held.end(), item);
                                            if (it == held.end()) {
                                                msg = "select: item " + a[0] + " is not in the inventory";
                                                return Step::Failed;
                                            }
                                            // At least 1, to avoid dividing by zero below. With 5
                                            // slots a page, index 7 is on page 1 in slot 2.
                                            const int perPage = std::max(1, list->ITEM_LIST_MAX);
                                            const int index = int(it - held.begin());
                                            if (index / perPage != list->m_page) {
                                                // The limit grows with the number of items: 4 held
                                                // items allow 40 frames of paging. Only the right
                                                // button is pressed, so an earlier page is reached
                                                // only if the bar wraps round.
                                                if (d.frames > 8 * int(held.size() + 1)) {
                                                    msg = "select: the page button does not reach item " + a[0];
                                                    return Step::Failed;
                                                }
                                                d.Tap(list->m_rightButton);
                                                d.state = d.frames + 3;
                                                return Step::Continue;
                                            }
                                            const size_t slot = size_t(index % perPage);
                                            // The page size and the list of slot objects are
                                            // separate values, so the slot is checked against the
                                            // real list before it is used.
                                            if (slot >= list->m_listListParent.size()) {
                                                msg = "select: no slot for item " + a[0];
                                                return Step::Failed;
                                            }
                                            // The command is done once the tap is issued; it does
                                            // not wait for the bar to show the selection.
                                            d.Tap(list->m_listListParent[slot]);
                                            return Step::Done;
                                        });
}
