/*
 * Plays nothing: it keeps a table of voices and their state, which Play fills and Stop empties,
 * while attaching to the mixer device as a user that only decodes.
 */
#include "engine/audio/NullAudioOutput.h"

#include "engine/audio/MixerDevice.h"

namespace engine {

std::unique_ptr<AudioOutput> NullAudioOutput::Open(std::string&) { return std::make_unique<NullAudioOutput>(); }

NullAudioOutput::NullAudioOutput() {
    std::string unused;
    // Attaching without the sound device cannot fail, so the error text is dropped.
    mixer_device::Attach(false, unused);
}

NullAudioOutput::~NullAudioOutput() {
    m_voices.clear();
    mixer_device::Detach(false);
}

int NullAudioOutput::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
    // 0 means no voice; real ids count up from 1.
    if (!clip) return 0;
    int id = m_next++;
    m_voices[id] = Voice{clip, loop, false, gain};
    return id;
}

void NullAudioOutput::Pause(int voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = true;
}

void NullAudioOutput::Resume(int voice) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.paused = false;
}

void NullAudioOutput::SetGain(int voice, float gain) {
    if (auto it = m_voices.find(voice); it != m_voices.end()) it->second.gain = gain;
}

}  // namespace engine
