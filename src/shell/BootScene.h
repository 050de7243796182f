// BootScene: brings the game's state up once per run (ads, strings, save file, language,
// volumes, frame rate, voice pack) and hands over to the title.
#pragma once

#include "shell/ParentScene.h"

class BootScene : public ParentScene {
public:
    static void Register();
    enum BOOT_SCENE_PHASE : int {
        BOOT_SCENE_INIT_PHASE = 0,
        BOOT_SCENE_LOAD_WAIT_PHASE = 1,
        BOOT_SCENE_END_CHECK_WAIT_PHASE = 50,
    };

    void Start() override;
    void Update(float dt) override;

    int m_phase = BOOT_SCENE_INIT_PHASE;
};
