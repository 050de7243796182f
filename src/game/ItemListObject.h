// ItemListObject: one item's icon in the inventory bar; its item number comes from its name.
#pragma once

#include "engine/Component.h"
#include "shell/GlobalDataDefine.h"
#include "shell/SoundChannels.h"

class ItemListHost;

class ItemListObject : public engine::Component {
public:
    void Awake() override;

    // From the name, so an icon that never woke (hidden in the file) still knows its item.
    int GetId() const;
    void SetScene(ItemListHost* scene) { m_scene = scene; }

    // Called when the item enters the inventory; room-specific icons may redraw themselves.
    virtual void StartDraw() {}
    virtual void OnClick() {}

    void PlayClickSe();
    void PlayCursorSe();
    void PlaySe(const SoundClip& clip);

protected:
    ItemListHost* m_scene = nullptr;

private:
    int id = -1;
};
