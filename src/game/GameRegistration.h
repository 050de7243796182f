// The game layer's component classes and automation words, registered in one list.
#pragma once

void RegisterGameComponents();
