// ItemObject: what an item's icon in the bar and its picture in the detail window share: the item
// number taken from the object's name, the scene, and the item sounds.
#pragma once

#include "engine/Component.h"
#include "shell/SoundChannels.h"

class ItemListHost;

class ItemObject : public engine::Component {
public:
    void Awake() override;

    // From the name, so an object that never woke (hidden in the file) still knows its item.
    int GetId() const;
    void SetScene(ItemListHost* scene) { m_scene = scene; }

    // Called when the item is shown; room-specific pictures may redraw themselves.
    virtual void StartDraw() {}
    // Bound to the picture's tap in the scene data.
    virtual void OnClick() {}

    void PlayClickSe();
    void PlayCursorSe();
    void PlaySe(const SoundClip& clip);

protected:
    ItemListHost* m_scene = nullptr;

private:
    int id = -1;
};
