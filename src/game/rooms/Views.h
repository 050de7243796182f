// The view classes that are only a pattern and its values (from the house map); their fields are
// the objects the map names. Views with a mechanism of their own have a file each (BG014.h ...).
#pragma once

#include "game/rooms/CardView.h"
#include "game/rooms/DialLock.h"
#include "game/rooms/DoorView.h"
#include "game/rooms/ItemPlacement.h"
#include "game/rooms/RoomView.h"
#include "game/rooms/SequenceLock.h"
#include "game/rooms/ToggleDoorView.h"

// Item placements: the keyholes, the balloon, the frame, the socket, the book stand, the valve.
class BG001 final : public ItemPlacement {};  // the study door's keyhole (key 1), then the door
class BG004 final : public ItemPlacement {};  // the balloon (the air), unlocks the dials of 20
class BG006 final : public ItemPlacement {};  // the empty frame (the map), unlocks the dials of 65
class BG015 final : public ItemPlacement {};  // the chest's empty handle socket (the handle)
class BG021 final : public ItemPlacement {};  // the book stand (the book), unlocks the dials of 19
class BG049 final : public ItemPlacement {};  // the loose valve (the spanner)
class BG052 final : public ItemPlacement {};  // the front door's keyhole (key 4)
class BG056 final : public ItemPlacement {};  // the shoe cabinet's keyhole (key 3)
class BG058 final : public ItemPlacement {};  // the bathroom door's keyhole (key 2)

// Doors that open on entry once their key is in.
class BG002 final : public DoorView {};  // the study door from the study
class BG064 final : public DoorView {};  // the bathroom door from the hall

// Cards lying in the open after the clear.
class BG011 final : public CardView {};  // behind the desk calendar
class BG034 final : public CardView {};  // in the sideboard's picture frame
class BG039 final : public CardView {};  // on the card poster

// Dial locks.
class BG016 final : public RotationLock {};  // the chest's tile lock
class BG019 final : public CycleLock {};     // the right shelf
class BG020 final : public CycleLock {};     // the left shelf
class BG025 final : public CycleLock {};     // the dish box
class BG027 final : public CycleLock {};     // the map box
class BG030 final : public CycleLock {};     // the small right drawer
class BG065 final : public CycleLock {};     // the bottom desk drawer
class BG068 final : public CycleLock {};     // the storeroom's right door
class BG035 final : public LetterLock {};    // the sideboard box
class BG054 final : public LetterLock {};    // the tool case (digits)
class BG061 final : public SequenceLock {    // the bath panel: fill, and drain after the clear
public:
    engine::Object* m_right = nullptr;  // the panel before the clear
    engine::Object* m_left = nullptr;   // the panel after it
};
class BG069 final : public SequenceLock {};  // the storeroom's left door

// The cupboard whose door swings open and shut.
class BG029 final : public ToggleDoorView {};

// Links, lamps, placed things and compartments.
class BG003 final : public RoomView {  // the study's east wall
public:
    engine::Object* m_balloon = nullptr;
    engine::Object* m_map = nullptr;
};
class BG010 final : public RoomView {};  // the desk corner
class BG012 final : public RoomView {};  // the desk calendar
class BG013 final : public RoomView {    // the wall above the desk lamp
public:
    engine::Object* m_light = nullptr;
};
class BG017 final : public RoomView {  // the low chest of three drawers
public:
    engine::Object* m_left = nullptr;
    engine::Object* m_right = nullptr;
    engine::Object* m_leftItem = nullptr;
    engine::Object* m_rightItem = nullptr;
    engine::Object* m_up = nullptr;
    engine::Object* m_upItem = nullptr;
    engine::Object* m_totte = nullptr;
};
class BG022 final : public RoomView {  // the top of the bookcase
public:
    engine::Object* m_pot = nullptr;
    engine::Object* m_card = nullptr;
    engine::Object* m_book = nullptr;
};
class BG023 final : public RoomView {};  // the study's west wall
class BG026 final : public RoomView {    // the dish box (cover)
public:
    engine::Object* m_cover = nullptr;
    engine::Object* m_Item = nullptr;
};
class BG028 final : public RoomView {  // the map box (cover)
public:
    engine::Object* m_cover = nullptr;
    engine::Object* m_Item = nullptr;
};
class BG033 final : public RoomView {};  // the living room's north wall
class BG036 final : public RoomView {    // the sideboard box (cover)
public:
    engine::Object* m_cover = nullptr;
    engine::Object* m_Item = nullptr;
};
class BG037 final : public RoomView {  // the living room's east wall
public:
    engine::Object* m_light = nullptr;
};
class BG041 final : public RoomView {  // the chess table's drawers: a locked one does nothing
public:
    engine::Object* m_left = nullptr;
    engine::Object* m_right = nullptr;
    engine::Object* m_leftItem = nullptr;
    engine::Object* m_rightItem = nullptr;
};
class BG042 final : public RoomView {};  // the chess corner
class BG043 final : public RoomView {};  // the kitchen
class BG044 final : public RoomView {    // the storeroom cupboard's two locked doors
public:
    engine::Object* m_left = nullptr;
    engine::Object* m_right = nullptr;
    engine::Object* m_leftItem = nullptr;
    engine::Object* m_rightItem = nullptr;
};
class BG046 final : public RoomView {};  // the storeroom
class BG050 final : public RoomView {};  // the entrance hall
class BG055 final : public RoomView {    // the tool case (cover)
public:
    engine::Object* m_cover = nullptr;
    engine::Object* m_Item = nullptr;
};
class BG060 final : public RoomView {  // the living room's south wall
public:
    engine::Object* m_light = nullptr;
};
class BG070 final : public RoomView {};  // the living room's west wall
