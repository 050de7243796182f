// Real sound through SDL_mixer: one mixer channel per playing voice, with the channel volume set
// to the voice's gain.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class SdlAudioOutput : public AudioOutput {
public:
    // Opens the sound device; nullptr and the reason when it cannot be opened.
    static std::unique_ptr<AudioOutput> Open(std::string& error);
    ~SdlAudioOutput() override;

    const char* Name() const override { return "sdl"; }
    bool ClockedByFrames() const override { return false; }
    int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) override;
    void Stop(int voice) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetGain(int voice, float gain) override;
    bool Ended(int voice) const override;

    // The channel volume (0..128) a gain becomes.
    static int ChannelVolume(float gain);
    // The mixer channel of a voice, or -1 once it has ended or was stopped.
    int ChannelOf(int voice) const;

private:
    SdlAudioOutput() = default;
    int FreeChannel();
    struct Channel {
        int voice = 0;                       // the voice that last played on it
        std::shared_ptr<AudioClip> clip;     // kept alive while the channel may read it
    };
    std::vector<Channel> m_channels;
    std::unordered_map<int, int> m_voiceChannel;
    int m_next = 1;
};

}  // namespace engine
