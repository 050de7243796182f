// ItemMainObject: the base of an item object inside a room view (child of the view's "Item" node).
#pragma once

#include <string>

#include "shell/SoundChannels.h"

#include "engine/Component.h"

class GameMainScene;

class ItemMainObject : public engine::Component {
public:
    static void Register();
    void OnDestroy() override { m_scene = nullptr; }

    void SetScene(GameMainScene* scene) { m_scene = scene; }
    virtual void StartDraw() {}
    virtual void OnClick() {}

    void PlayClickSe();
    void PlayCursorSe();
    void PlaySe(const SoundClip& clip);

protected:
    GameMainScene* m_scene = nullptr;
};
