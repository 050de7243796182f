// The one SDL_mixer device of the process, at a fixed format: opened on the real sound device for
// the SDL output, or on SDL's "dummy" driver when only decoding is wanted (headless, tests).
#pragma once

#include <string>

namespace engine::mixer_device {

// Every clip is decoded to this format, whichever device is open, so clips stay valid when the
// device changes.
constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * 2;  // signed 16-bit samples

// An output starts using the device. real: open the sound device (the driver SDL picks, or
// SDL_AUDIODRIVER); false and the reason in error when it cannot be opened. Outputs that only
// decode (real = false) never fail here; the dummy device opens on the first decode.
bool Attach(bool real, std::string& error);
void Detach(bool real);

// Holds the device open for one decode (Mix_LoadWAV_RW needs an open mixer); opens the dummy
// device for the time of the decode when nothing is open. Decodes are serialised.
class DecodeScope {
public:
    DecodeScope();
    ~DecodeScope();
    DecodeScope(const DecodeScope&) = delete;
    DecodeScope& operator=(const DecodeScope&) = delete;
    bool Ok() const { return m_ok; }
    const std::string& Error() const { return m_error; }

private:
    bool m_ok = false;
    std::string m_error;
};

// A clip's sample buffer is going away: no channel may go on reading it.
void ForgetChunk(void* chunk);

}  // namespace engine::mixer_device
