// The small tables a room view is made of, read from the scene (generated from the house map):
// its link hotspots, the objects its flags show, and its compartments.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/Registry.h"

namespace rooms {

// A hotspot that leads to another view unless its job is done.
struct RoomLink {
    int no = 0;  // OnClick(no); -1 for the view's single hotspot (OnClick())
    int to = 0;
    // The tap does nothing once every flag of the list for the game's state is set (empty: never).
    std::vector<int> blockedBefore;
    std::vector<int> blockedAfter;
    bool afterClearOnly = false;  // before the clear the tap does nothing

    static auto Fields() {
        return std::make_tuple(engine::Member("no", &RoomLink::no), engine::Member("to", &RoomLink::to),
                               engine::Member("blockedBefore", &RoomLink::blockedBefore),
                               engine::Member("blockedAfter", &RoomLink::blockedAfter),
                               engine::Member("afterClearOnly", &RoomLink::afterClearOnly));
    }
};

// An object of the view shown by a flag on every entry.
struct FlagShow {
    std::string object;   // the view's field that names it
    int flag = -1;        // -1: no flag, only the clear rule decides
    bool whenSet = true;  // shown while the flag is set (false: while it is not)
    bool placed = false;  // shown as a placed object (its picture made opaque)
    int clear = 0;        // 0 either state, 1 only before the clear, 2 only after it

    static auto Fields() {
        return std::make_tuple(engine::Member("object", &FlagShow::object), engine::Member("flag", &FlagShow::flag),
                               engine::Member("whenSet", &FlagShow::whenSet),
                               engine::Member("placed", &FlagShow::placed), engine::Member("clear", &FlagShow::clear));
    }
};

// A drawer, shelf, cover or pot with one thing inside, opened by its lock or by a tap.
struct Compartment {
    int no = 0;              // the hotspot that taps it; -1 for OnClick()
    int index = 1;           // its number while open (m_openFlag) or opening (m_phase)
    std::string open;        // field naming the open-state object
    std::string itemObject;  // field naming the picture of what lies inside
    int unlockFlag = -1;     // -1: no lock (it opens on a tap)
    int openedFlag = -1;     // set when it has opened by itself after its lock
    int takenFlag = -1;
    int item = -1;                  // ITEM_ID given; the card is counted and shown, never kept
    int lockView = 0;               // where a tap leads while locked; 0: such a tap does nothing
    int openSe = -1, closeSe = -1;  // -1: none (then every tap that acts ends with the OK sound)
    bool afterClearOnly = false;    // before the clear a tap does nothing

    static auto Fields() {
        return std::make_tuple(
            engine::Member("no", &Compartment::no), engine::Member("index", &Compartment::index),
            engine::Member("open", &Compartment::open), engine::Member("itemObject", &Compartment::itemObject),
            engine::Member("unlockFlag", &Compartment::unlockFlag),
            engine::Member("openedFlag", &Compartment::openedFlag),
            engine::Member("takenFlag", &Compartment::takenFlag), engine::Member("item", &Compartment::item),
            engine::Member("lockView", &Compartment::lockView), engine::Member("openSe", &Compartment::openSe),
            engine::Member("closeSe", &Compartment::closeSe),
            engine::Member("afterClearOnly", &Compartment::afterClearOnly));
    }
};

}  // namespace rooms
