// SoundList: extra music and sound-effect clips whose numbers follow the root controller's lists.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "shell/SoundChannels.h"

class SoundList : public engine::Component {
public:
    static void Register();
    void Awake() override;
    // Clip files below assets/, decoded when the object wakes.
    std::vector<std::string> m_bgmFiles;
    std::vector<std::string> m_seFiles;
    SoundLists m_lists;
};
