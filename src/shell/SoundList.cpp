#include "shell/SoundList.h"

#include "shell/EngineSound.h"

void SoundList::Awake() { EngineSound::LoadClipLists("", m_bgmFiles, m_seFiles, m_lists.bgm, m_lists.se); }
