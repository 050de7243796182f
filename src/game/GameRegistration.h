// Registers the game scene's components and its automation conditions and commands.
#pragma once

void RegisterGameComponents();
