// The engine's audio service: the output picked at start, the mixer, and clips by asset address.
#pragma once

#include <functional>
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
    // The same, decoded on the asset worker (long music takes a tenth of a second and more);
    // done runs on the main thread in a later frame, also when the clip was already loaded.
    void LoadClipAsync(const std::string& address, std::function<void(std::shared_ptr<AudioClip>)> done);
    // A streamed clip (music): only the file's headers are read, here and now; it is decoded
    // while it plays. One stream plays at a time on the sound device.
    std::shared_ptr<AudioClip> OpenStream(const std::string& address);

    // While the game is suspended (window minimised or unfocused) every voice is held; resuming
    // lets go of all but those paused one by one.
    void SetSuspended(bool suspended);
    bool Suspended() const { return m_suspended; }

private:
    // The file of an address; empty (and one log line) when there is none.
    std::string PathOf(const std::string& address) const;
    std::unique_ptr<AudioOutput> m_output;
    AudioMixer m_mixer;
    Assets* m_assets;
    std::unordered_map<std::string, std::weak_ptr<AudioClip>> m_clips, m_streams;
    bool m_suspended = false;
};

}  // namespace engine
