// A decoded sound: from an OGG or WAV file, or from bytes in memory (the voice pack's clips).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Nothing (and one log line) when the data cannot be decoded.
    static std::shared_ptr<AudioClip> FromFile(const std::string& path);
    static std::shared_ptr<AudioClip> FromMemory(std::vector<uint8_t> bytes, const std::string& name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }  // seconds
    // Sample frames at the mixer rate (mixer_device::kRate).
    size_t Frames() const { return m_pcm.size() / 2; }

    // The output's own decoded form (an SDL_mixer chunk); opaque to game code.
    void* Native() const { return m_native; }

private:
    AudioClip() = default;
    std::string m_name;
    float m_length = 0;
    void* m_native = nullptr;
    std::vector<int16_t> m_pcm;  // interleaved stereo at the mixer rate
};

}  // namespace engine
