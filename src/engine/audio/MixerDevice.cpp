#include "engine/audio/MixerDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <mutex>

namespace engine::mixer_device {

namespace {

enum class Kind { None, Dummy, Real };

struct State {
    std::mutex mutex;
    std::atomic<Kind> kind = Kind::None;
    int users = 0;      // outputs alive
    int realUsers = 0;  // outputs that play through the device
};

// Never destroyed: clips held in static caches may still be freed during exit.
State& S() {
    static State* s = new State;
    return *s;
}

bool OpenLocked(bool real, std::string& error) {
    if (!real) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    int rc = SDL_InitSubSystem(SDL_INIT_AUDIO);
    if (!real) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (rc != 0) {
        error = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts for the device, and decoded clips keep one format.
    // The dummy device only decodes; small buffers make closing it quick (closing waits for one).
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kChannels, real ? 1024 : 256, nullptr, 0) != 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    S().kind = real ? Kind::Real : Kind::Dummy;
    return true;
}

void CloseLocked() {
    if (S().kind == Kind::None) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    S().kind = Kind::None;
}

}  // namespace

bool Attach(bool real, std::string& error) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (!real) {
        ++s.users;
        return true;
    }
    if (s.kind == Kind::Dummy) CloseLocked();
    if (s.kind == Kind::None && !OpenLocked(true, error)) return false;
    ++s.users;
    ++s.realUsers;
    return true;
}

void Detach(bool real) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    if (s.users > 0) --s.users;
    if (real && s.realUsers > 0) --s.realUsers;
    // The sound device is given back when nothing plays through it; decoding reopens the dummy.
    if (s.users == 0 || (s.realUsers == 0 && s.kind == Kind::Real)) CloseLocked();
}

DecodeScope::DecodeScope() {
    S().mutex.lock();
    m_ok = S().kind != Kind::None || OpenLocked(false, m_error);
}

DecodeScope::~DecodeScope() {
    State& s = S();
    // Nobody keeps the device between decodes: give it back at once.
    if (s.users == 0) CloseLocked();
    s.mutex.unlock();
}

void ForgetChunk(void* chunk) {
    // Only the sound device reads chunks while playing; no lock, so freeing a clip never waits
    // for a decode on the worker. Clips are freed on the main thread, which alone opens and
    // closes the device.
    if (S().kind != Kind::Real || !chunk) return;
    int n = Mix_AllocateChannels(-1);
    for (int i = 0; i < n; ++i)
        if (Mix_GetChunk(i) == chunk) Mix_HaltChannel(i);
}

}  // namespace engine::mixer_device
