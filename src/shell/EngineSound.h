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

    // The clip names of a sound list file (JSON: {"bgm": [...], "se": [...]}, paths below
    // assets/) when given, else the two lists as they are.
    static void ReadClipNames(const std::string& listFile, std::vector<std::string>& bgmNames,
                              std::vector<std::string>& seNames);
    // The clips of the two lists, decoded now. A file that cannot be decoded leaves an empty entry
    // so that the numbers keep their meaning.
    static void LoadClipLists(const std::string& listFile, const std::vector<std::string>& bgmFiles,
                              const std::vector<std::string>& seFiles, std::vector<SoundClip>& bgm,
                              std::vector<SoundClip>& se);
    // Music opened as streams: only each file's headers are read (decoding it whole would take a
    // tenth of a second a track); an entry that cannot be opened stays empty.
    static std::vector<SoundClip> OpenMusic(const std::vector<std::string>& names);
    // Decodes one clip on the asset worker; done(clip, or nothing) runs on the main thread later.
    static void DecodeAsync(const std::string& name, std::function<void(SoundClip)> done);

private:
    std::vector<std::unique_ptr<SoundSource>> m_sources;
    std::unique_ptr<SoundMixer> m_mixer;
};
