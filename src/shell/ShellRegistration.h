// Registration of the shell's components with their editor fields, state fields and operations.
#pragma once

void RegisterShellComponents();
