// The shell's component classes and automation words, registered in one list.
#pragma once

void RegisterShellComponents();
