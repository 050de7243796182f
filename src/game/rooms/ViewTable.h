// The table of the 70 room views: which class each view number uses, and the registration of the
// room patterns and view classes.
#pragma once

#include <string>

// Component type of view no (1..70): "BG" and three digits, or "QuizBG" for a plain view.
std::string ViewClassName(int no);
// Registers the room patterns and the view classes.
void RegisterRoomComponents();
