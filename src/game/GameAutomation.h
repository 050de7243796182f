// Automation conditions of the game (flag, noflag, view, item, noitem) and the command select.
#pragma once

void RegisterGameAutomation();
