/*
 * Registers the inventory icon type by name, without fields or operations.
 */
#include "game/ItemListObject.h"

#include "engine/Registry.h"

void ItemListObject::Register() { engine::Registry::Get().Register<ItemListObject>("ItemListObject"); }
