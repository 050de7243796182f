// Automation conditions the screens' scene tests need: the absence of a data file or of a link.
#pragma once

// "nofile NAME": no such file in the data folder. "nourl TEXT": no opened link contains TEXT.
void RegisterScreenAutomation();
