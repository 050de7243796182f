/*
 * Fills m_lists from the two registered file lists on waking; SoundChannels reads such lists
 * through a borrowed pointer.
 */
#include "shell/SoundList.h"

#include "engine/Registry.h"
#include "shell/EngineSound.h"

void SoundList::Awake() { EngineSound::LoadClipLists("", m_bgmFiles, m_seFiles, m_lists.bgm, m_lists.se); }

void SoundList::Register() {
    engine::Registry::Get()
        .Register<SoundList>("SoundList")
        .Field("bgmFiles", &SoundList::m_bgmFiles)
        .Field("seFiles", &SoundList::m_seFiles);
}
