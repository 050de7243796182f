// The silent output of headless runs and tests: every sound lasts exactly its clip's length in
// frame time; clips are still decoded, so lengths are real.
#pragma once

#include <map>

#include "engine/audio/AudioOutput.h"

namespace engine {

class NullAudioOutput : public AudioOutput {
public:
    static std::unique_ptr<AudioOutput> Open(std::string& error);
    NullAudioOutput();
    ~NullAudioOutput() override;

    const char* Name() const override { return "null"; }
    bool ClockedByFrames() const override { return true; }
    int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) override;
    void Stop(int voice) override { m_voices.erase(voice); }
    void Pause(int voice) override;
    void Resume(int voice) override;
    void SetGain(int voice, float gain) override;
    bool Ended(int voice) const override { return !m_voices.count(voice); }
    // Frame-timed voices hold by themselves while no frames run; the flag is for tests.
    void Suspend(bool suspended) override { m_suspended = suspended; }
    bool Suspended() const { return m_suspended; }

    struct Voice {
        std::shared_ptr<AudioClip> clip;
        bool loop = false, paused = false;
        float gain = 1;
    };
    // What the output was told: the voices not yet stopped.
    const std::map<int, Voice>& Voices() const { return m_voices; }

private:
    std::map<int, Voice> m_voices;
    int m_next = 1;
    bool m_suspended = false;
};

}  // namespace engine
