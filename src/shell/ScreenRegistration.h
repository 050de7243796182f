// Registers the title, menu and credits components.
#pragma once

void RegisterScreenComponents();
