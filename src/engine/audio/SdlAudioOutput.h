// Real sound through SDL_mixer: one mixer channel per playing voice, with the channel volume set
// to the voice's gain; a streamed clip plays as SDL_mixer's music, decoded from its file as it
// goes (one at a time: a new stream ends the one playing).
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
    void Suspend(bool suspended) override;

    // The channel volume (0..128) a gain becomes.
    static int ChannelVolume(float gain);
    // The mixer channel of a voice, or -1 once it has ended or was stopped.
    int ChannelOf(int voice) const;

    // The voice of the stream playing, or 0.
    int StreamVoice() const { return m_streamVoice; }

private:
    SdlAudioOutput() = default;
    int FreeChannel();
    int PlayStream(const std::shared_ptr<AudioClip>& clip, bool loop, float gain);
    void EndStream();
    struct Channel {
        int voice = 0;                    // the voice that last played on it
        std::shared_ptr<AudioClip> clip;  // kept alive while the channel may read it
        bool paused = false;              // paused on its own (not by a suspension)
    };
    std::vector<Channel> m_channels;
    std::unordered_map<int, int> m_voiceChannel;
    int m_next = 1;
    void* m_stream = nullptr;  // the Mix_Music playing
    int m_streamVoice = 0;
    bool m_streamPaused = false;
    bool m_suspended = false;
};

}  // namespace engine
