// ItemListObject: one item's icon in the inventory bar.
#pragma once

#include "game/ItemObject.h"

class ItemListObject : public ItemObject {
public:
    static void Register();
};
