// The table of the 70 room views: which class each view number uses.
#pragma once

#include <string>

// Component type of view no (1..70): "QuizBG" until the view has a class of its own.
std::string ViewClassName(int no);
// Registers the view classes that exist.
void RegisterViewClasses();
