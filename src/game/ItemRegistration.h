// Registration of the inventory, detail window and answer components.
#pragma once

void RegisterItemComponents();
