// Automation conditions the screens' scene tests need: the absence of a data file or of a link,
// and what the player sees on top.
#pragma once

// "nofile NAME": no such file in the data folder. "nourl TEXT": no opened link contains TEXT.
// "ontop PATH": at the centre of the object, the last thing drawn (a visible picture or a text
// with text in it) is the object or one of its descendants: nothing covers it.
// "inview PATH": the object is shown and its whole rectangle lies on the screen, inside every mask
// above it (nothing of it is scrolled or clipped away).
void RegisterScreenAutomation();
