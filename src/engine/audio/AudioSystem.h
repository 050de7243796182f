// The engine's audio service: the output picked at start, the mixer, and clips by asset address.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class AudioClip;
class Assets;

class AudioSystem {
public:
    // output: a name from AudioOutputs() ("null" headless), or empty for the first that opens.
    // A sound device that cannot be opened falls back to the null output with one log line.
    AudioSystem(const std::string& output, Assets* assets);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioOutput& Output() { return *m_output; }
    const char* OutputName() const { return m_output->Name(); }
    AudioMixer& Mixer() { return m_mixer; }

    // A clip by catalog address or by a path below the asset folder, decoded once and shared
    // while in use; nullptr and one log line when it is missing or cannot be decoded.
    std::shared_ptr<AudioClip> LoadClip(const std::string& address);

private:
    std::unique_ptr<AudioOutput> m_output;
    AudioMixer m_mixer;
    Assets* m_assets;
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> m_clips;
};

}  // namespace engine
