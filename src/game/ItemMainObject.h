// ItemMainObject: the base of an item object inside a room view (child of the view's "Item" node).
#pragma once

#include "engine/Component.h"
#include "shell/SoundChannels.h"

class RoomHost;

class ItemMainObject : public engine::Component {
public:
    static void Register();

    void OnDestroy() override { m_scene = nullptr; }

    void SetScene(RoomHost* scene) { m_scene = scene; }
    virtual void StartDraw() {}
    virtual void OnClick() {}

    void PlayClickSe();
    void PlayCursorSe();
    void PlaySe(const SoundClip& clip);

protected:
    RoomHost* m_scene = nullptr;
};
