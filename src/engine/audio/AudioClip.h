// A sound: decoded whole from an OGG or WAV file or from bytes in memory (sound effects, the voice
// pack's clips), or streamed: only its file and length are known and the output decodes it while
// it plays (music, which would take a tenth of a second and megabytes to decode whole).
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
    // Reads only the file's headers (its length); nothing and one log line when it cannot be read.
    static std::shared_ptr<AudioClip> OpenStream(const std::string& path, const std::string& name);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }  // seconds
    // Sample frames at the mixer rate (mixer_device::kRate).
    size_t Frames() const { return m_pcm.size() / 2; }

    bool IsStreamed() const { return !m_streamPath.empty(); }
    const std::string& StreamPath() const { return m_streamPath; }

    // The output's own decoded form (an SDL_mixer chunk; none for a stream); opaque to game code.
    void* Native() const { return m_native; }

private:
    AudioClip() = default;
    std::string m_name;
    float m_length = 0;
    void* m_native = nullptr;
    std::vector<int16_t> m_pcm;  // interleaved stereo at the mixer rate
    std::string m_streamPath;
};

}  // namespace engine
