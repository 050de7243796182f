// The network layer's components, registered from one list, and its ad orchestrator installed as
// the one the root controller makes.
#pragma once

void RegisterNetComponents();
