#include "game/rooms/ViewTable.h"

#include <array>

namespace {
struct ViewClass {
    int no;
    const char* type;
};

// One row per view. Views 5, 7, 8, 9, 24, 32 and 53 stay plain QuizBG views for good; the others
// get their BG class as it is written (then register it below and name it here).
constexpr ViewClass kViews[] = {
    { 1, "QuizBG"},  // Study: The study door's lock up close
    { 2, "QuizBG"},  // Study: Study, north wall
    { 3, "QuizBG"},  // Study: Study, east wall
    { 4, "QuizBG"},  // Study: The limp balloon on its stand; filled with the air it swells, and its
    { 5, "QuizBG"},  // Study: A small framed drawing of four square tiles, each turned its own way
    { 6, "QuizBG"},  // Study: The empty frame; with the map in it, a route with four numbered stops
    { 7, "QuizBG"},  // Study: Left of three small pictures
    { 8, "QuizBG"},  // Study: Middle picture
    { 9, "QuizBG"},  // Study: Right picture
    {10, "QuizBG"},  // Study: The desk corner of the west wall
    {11, "QuizBG"},  // Study: Behind the desk calendar
    {12, "QuizBG"},  // Study: The desk calendar with some days circled (part of the clue for the dis
    {13, "QuizBG"},  // Study: The wall above the desk lamp; once the house lights are on (59), glowi
    {14, "QuizBG"},  // Study: The writing desk
    {15, "QuizBG"},  // Study: The chest's right drawer has no handle, only an empty socket where the
    {16, "QuizBG"},  // Study: The left drawer's lock
    {17, "QuizBG"},  // Study: The low chest
    {18, "QuizBG"},  // Study: Study, south wall
    {19, "QuizBG"},  // Study: The right shelf's lock
    {20, "QuizBG"},  // Study: The left shelf's lock
    {21, "QuizBG"},  // Study: An empty book stand; the book set on it falls open at a page of four s
    {22, "QuizBG"},  // Study: The top of the bookcase
    {23, "QuizBG"},  // Study: Study, west wall
    {24, "QuizBG"},  // Study: A note pinned inside the cupboard door
    {25, "QuizBG"},  // Study: The dish box's lock
    {26, "QuizBG"},  // Study: A box on the cupboard's lower shelf with a locked lid (25); inside, a
    {27, "QuizBG"},  // Study: The map box's lock
    {28, "QuizBG"},  // Study: A box on the cupboard's upper shelf with a locked lid (27); inside, th
    {29, "QuizBG"},  // Study: The tall cupboard
    {30, "QuizBG"},  // Study: The right drawer's lock
    {31, "QuizBG"},  // Study: Two small drawers under a lamp
    {32, "QuizBG"},  // Study: A framed still life of three plates, each with a symbol
    {33, "QuizBG"},  // Living room: Living room, north wall, seen on stepping out of the study
    {34, "QuizBG"},  // Living room: A framed picture on the sideboard
    {35, "QuizBG"},  // Living room: The box's letter lock
    {36, "QuizBG"},  // Living room: A wooden box on the sideboard with a letter lock (35); inside, the whi
    {37, "QuizBG"},  // Living room: Living room, east wall
    {38, "QuizBG"},  // Living room: The TV
    {39, "QuizBG"},  // Living room: A poster of four playing cards beside the chess table, in the order J,
    {40, "QuizBG"},  // Living room: The chessboard, four by four, one piece fixed
    {41, "QuizBG"},  // Living room: The chess table's two drawers under the board (40)
    {42, "QuizBG"},  // Living room: The chess corner
    {43, "QuizBG"},  // Kitchen: The kitchen, seen from its doorway
    {44, "QuizBG"},  // Storeroom: A cupboard with two locked doors
    {45, "QuizBG"},  // Storeroom: An open shelf beside the cupboard
    {46, "QuizBG"},  // Storeroom: The storeroom, seen from its door
    {47, "QuizBG"},  // Kitchen: The fridge
    {48, "QuizBG"},  // Kitchen: The sink
    {49, "QuizBG"},  // Kitchen: The loose valve under the sink
    {50, "QuizBG"},  // Entrance hall: The entrance hall, seen from the living-room doorway
    {51, "QuizBG"},  // Entrance hall: The front door, the way out
    {52, "QuizBG"},  // Entrance hall: The front door's lock
    {53, "QuizBG"},  // Entrance hall: A slip of paper inside the shoe cabinet
    {54, "QuizBG"},  // Entrance hall: The case's digit lock
    {55, "QuizBG"},  // Entrance hall: A small tool case in the shoe cabinet, lid locked (54); inside, the sp
    {56, "QuizBG"},  // Entrance hall: The shoe cabinet's keyhole
    {57, "QuizBG"},  // Entrance hall: The shoe cabinet
    {58, "QuizBG"},  // Entrance hall: The bathroom door's keyhole
    {59, "QuizBG"},  // Living room: The light switch beside the entrance-hall doorway
    {60, "QuizBG"},  // Living room: Living room, south wall
    {61, "QuizBG"},  // Bathroom: The bath's control panel of three buttons
    {62, "QuizBG"},  // Bathroom: The tub up close
    {63, "QuizBG"},  // Bathroom: The bathroom, seen from its door
    {64, "QuizBG"},  // Entrance hall: The bathroom door, seen from the entrance hall
    {65, "QuizBG"},  // Study: The bottom desk drawer's lock
    {66, "QuizBG"},  // Study: The top desk drawer's lock
    {67, "QuizBG"},  // Study: The computer screen
    {68, "QuizBG"},  // Storeroom: The right cupboard door's lock
    {69, "QuizBG"},  // Storeroom: The left cupboard door's lock
    {70, "QuizBG"},  // Living room: Living room, west wall
};
static_assert(std::size(kViews) == 70);
}  // namespace

std::string ViewClassName(int no) {
    if (no < 1 || no > 70) return {};
    return kViews[no - 1].type;
}

void RegisterViewClasses() {}
