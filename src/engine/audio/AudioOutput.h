// Where sources' sounds go: an interface with one implementation per back end, and the table of
// back ends in the order they are tried (like SDL's audio drivers).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual const char* Name() const = 0;
    // True: a sound lasts exactly its clip's length in frame time, so sources end it themselves
    // by their own clock. False: the output says when a sound has ended (Ended).
    virtual bool ClockedByFrames() const = 0;
    // Starts the clip from its beginning at gain 0..1; a voice handle, or 0 when it cannot play.
    virtual int Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;
    virtual void SetGain(int voice, float gain) = 0;
    virtual bool Ended(int voice) const = 0;
    // Holds every voice (the game is suspended) or lets them go again; a voice paused on its own
    // stays paused.
    virtual void Suspend(bool suspended) = 0;
};

struct AudioOutputEntry {
    const char* name;
    // The opened output, or nullptr with the reason in error.
    std::unique_ptr<AudioOutput> (*open)(std::string& error);
};

// "sdl" (the sound device through SDL_mixer), then "null" (silent, frame-timed; always opens).
const std::vector<AudioOutputEntry>& AudioOutputs();

}  // namespace engine
