// The automation command "key NAME": a key goes down as the player's would (Escape, Return,
// Space, Left, Right, Down ...: SDL's key names).
#pragma once

namespace app {
void RegisterKeyAutomation();
}
