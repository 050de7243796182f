/*
 * Registers the component and exposes its inherited OnClick by name.
 */
#include "game/ItemDetailObject.h"

#include "engine/Registry.h"

void ItemDetailObject::Register() {
    engine::Registry::Get().Register<ItemDetailObject>("ItemDetailObject").Op("OnClick", &ItemDetailObject::OnClick);
}
