// ItemDetailObject: one item's large picture in the detail window.
#pragma once

#include "game/ItemObject.h"

class ItemDetailObject : public ItemObject {
public:
    static void Register();
};
