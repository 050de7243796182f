// AirParts: the picture of an air part in the detail window; tapped with the other part
// selected, the two parts become the air.
#pragma once

#include "game/ItemDetailObject.h"

class AirParts : public ItemDetailObject {
public:
    static void Register();
    void OnClick() override;

    // 0: this picture wants part 2 selected (it is part 1's); any other value: part 1.
    int no = 0;
};
