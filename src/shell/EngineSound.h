// The engine's audio sources and mixer seen as the sound channels' sources and mixer, and the
// decoding of the root scene's clip lists.
#pragma once

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "shell/SoundChannels.h"

namespace engine {
class Object;
}

class EngineSound {
public:
    EngineSound();
    ~EngineSound();
    // The audio sources of 'holder' in component order, and the mixer found on 'mixerHolder'.
    void Collect(engine::Object& holder, engine::Object* mixerHolder);
    std::vector<SoundSource*> Sources() const;
    SoundMixer* Mixer() const { return m_mixer.get(); }

    // The clips of a sound list file (JSON: {"bgm": [...], "se": [...]}, paths below assets/)
    // when given, else of the two lists. A file that cannot be decoded leaves an empty entry so
    // that the numbers keep their meaning.
    // With arrived, the clips decode on the asset worker (an OGG takes milliseconds to a tenth of
    // a second): the entries start empty and arrived(music?, number, clip) fills them later.
    static void LoadClipLists(const std::string& listFile, const std::vector<std::string>& bgmFiles,
                              const std::vector<std::string>& seFiles, std::vector<SoundClip>& bgm,
                              std::vector<SoundClip>& se,
                              std::function<void(bool, int, SoundClip)> arrived = nullptr);

private:
    std::vector<std::unique_ptr<SoundSource>> m_sources;
    std::unique_ptr<SoundMixer> m_mixer;
};
