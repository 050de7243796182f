// ItemDetailObject: one item's large picture in the detail window; its item number comes from its name.
#pragma once

#include "engine/Component.h"
#include "shell/SoundChannels.h"

class ItemListHost;

class ItemDetailObject : public engine::Component {
public:
    void Awake() override;

    // From the name, so an icon that never woke (hidden in the file) still knows its item.
    int GetId() const;
    void SetScene(ItemListHost* scene) { m_scene = scene; }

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
