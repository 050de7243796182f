// Registers the component classes of every layer the game links.
#pragma once

namespace app {
void RegisterAllComponents();
}
