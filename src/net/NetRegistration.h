// The network layer's components, registered from one list.
#pragma once

void RegisterNetComponents();
