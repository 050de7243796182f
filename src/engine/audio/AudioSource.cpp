/*
 * Plays a clip through the audio output and keeps its own clock of how far the sound has come.
 * Play takes a voice and starts the clock, Pause banks the time played, UnPause starts counting
 * again, and LateUpdate advances the fade, ends what is over and sends a changed gain. Depending
 * on the output, the end comes from that clock (RanOut) or from the device (Ended). m_on is true
 * just while a voice is held, and EndVoice is the one place that clears it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace engine {

namespace {
// Frame times are sums of floats: allow a tenth of a millisecond, far below one frame.
constexpr double kTimeSlack = 1e-4;

// Frame time: a sound started during a frame has played nothing by that frame's end, and one
// started between frames has played the whole next frame.
double Clock() {
    Engine* e = Engine::Current();
    return e ? double(e->Time()) : 0.0;
}
}  // namespace

AudioSystem* AudioSource::System() {
    Engine* e = Engine::Current();
    return e ? &e->Audio() : nullptr;
}

void AudioSource::OnEnable() {
    if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

std::shared_ptr<AudioClip> AudioSource::Clip() {
    // The address is noted before the load, so one that failed is not tried again until the field
    // changes.
    if (m_clip != m_clipFor) {
        m_clipFor = m_clip;
        AudioSystem* sys = System();
        m_clipData = sys ? sys->LoadClip(m_clip) : nullptr;
    }
    return m_clipData;
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    m_clipData = std::move(clip);
    // m_clipFor is set too, or the next Clip() would take the name for a new address and replace
    // this clip.
    m_clip = m_clipFor = m_clipData ? m_clipData->Name() : std::string();
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

float AudioSource::TargetGain() const {
    AudioSystem* sys = System();
    float group = sys ? sys->Mixer().GroupGain(m_group) : 1.0f;
    // m_volume is clamped again because it is also an editor field, which bypasses SetVolume.
    // Volume 0.5 in a group at -20 dB gives 0.5 x 0.1 = 0.05.
    return std::clamp(m_volume, 0.0f, 1.0f) * group;
}

// Started at 10 s and paused at 12.5 s, m_playedBefore is 2.5; resumed at 20 s, the result at 21 s
// is 2.5 + 1 = 3.5.
double AudioSource::Elapsed() const { return m_playedBefore + (m_on && !m_paused ? Clock() - m_resumedAt : 0.0); }

bool AudioSource::RanOut() const {
    // A frame-timed output, or a device voice that loops while the source no longer does.
    AudioSystem* sys = System();
    if (!m_on || m_loop || !sys || !m_clipData) return false;
    if (!sys->Output().ClockedByFrames() && !m_voiceLoops) return false;
    return Elapsed() >= double(m_clipData->Length()) - kTimeSlack;
}

void AudioSource::Play() {
    AudioSystem* sys = System();
    std::shared_ptr<AudioClip> clip = Clip();
    // Comes before the checks below, so a Play that cannot start still silences the old sound.
    EndVoice();
    if (!sys || !clip) return;
    if (!IsActiveAndEnabled()) {
        Log("Audio: cannot play '" + clip->Name() + "' on an inactive source" +
            (GetObject() ? " (" + GetObject()->Path() + ")" : std::string()));
        return;
    }
    m_sentGain = TargetGain();
    m_voice = sys->Output().Play(clip, m_loop, m_sentGain);
    if (!m_voice) return;
    m_voiceLoops = m_loop;
    m_on = true;
    m_paused = false;
    m_playedBefore = 0;
    m_resumedAt = Clock();
    Refresh();
}

void AudioSource::Refresh() {
    m_playing = IsPlaying();
    m_time = Time();
}

void AudioSource::EndVoice() {
    if (m_voice) {
        if (AudioSystem* sys = System()) sys->Output().Stop(m_voice);
    }
    m_voice = 0;
    m_on = m_paused = false;
    m_playedBefore = 0;
    Refresh();
}

void AudioSource::Stop() { EndVoice(); }

void AudioSource::Pause() {
    if (!m_on || m_paused) return;
    m_playedBefore = Elapsed();
    m_paused = true;
    if (AudioSystem* sys = System()) sys->Output().Pause(m_voice);
    Refresh();
}

void AudioSource::UnPause() {
    if (!m_on || !m_paused) return;
    m_paused = false;
    m_resumedAt = Clock();
    if (AudioSystem* sys = System()) sys->Output().Resume(m_voice);
    Refresh();
}

bool AudioSource::IsPlaying() const { return m_on && !m_paused && !RanOut(); }

float AudioSource::Time() const {
    if (!m_on || !m_clipData) return 0;
    double len = m_clipData->Length();
    double e = Elapsed();
    if (len <= 0) return 0;
    return float(m_loop ? std::fmod(e, len) : std::min(e, len));
}

void AudioSource::SetLoop(bool loop) {
    // Elapsed counts all passes of a loop: 7 s into a 3 s clip, Time() is 1 and 2 s are left.
    // Without this step RanOut would be true at once and cut the sound. Time() has to be read
    // while m_loop is still true, or it would return the full length.
    if (m_on && m_loop && !loop) {
        // The current pass is what is left to play.
        m_playedBefore = Time();
        m_resumedAt = Clock();
    }
    m_loop = loop;
}

void AudioSource::FadeVolume(float target, float seconds) {
    target = std::clamp(target, 0.0f, 1.0f);
    if (!(seconds > 0)) {
        m_fadeOn = false;
        m_volume = target;
        return;
    }
    m_fadeOn = true;
    m_fadeFrom = std::clamp(m_volume, 0.0f, 1.0f);
    m_fadeTo = target;
    m_fadeSeconds = seconds;
    m_fadeStart = Clock();
}

void AudioSource::LateUpdate(float) {
    // The fade goes first so that the gain sent below has this frame's volume. From 1 to 0.2 over
    // 2 s, the volume at 0.5 s is 1 - 0.8 x 0.25 = 0.8.
    if (m_fadeOn) {
        double t = Clock() - m_fadeStart;
        if (t >= double(m_fadeSeconds) - kTimeSlack) {
            m_volume = m_fadeTo;
            m_fadeOn = false;
        } else {
            m_volume = m_fadeFrom + (m_fadeTo - m_fadeFrom) * float(std::max(0.0, t) / m_fadeSeconds);
        }
    }
    AudioSystem* sys = System();
    if (!sys || !m_on) return;
    AudioOutput& out = sys->Output();
    if (RanOut()) {
        EndVoice();
        return;
    }
    if (!out.ClockedByFrames() && out.Ended(m_voice)) {
        // The device finished the sound; a source switched to looping meanwhile starts again.
        bool again = m_loop;
        EndVoice();
        if (again) Play();
        return;
    }
    float gain = TargetGain();
    // Comparing the final gain catches fades, SetVolume and changes to the mixer group alike.
    if (gain != m_sentGain) {
        m_sentGain = gain;
        out.SetGain(m_voice, gain);
    }
    Refresh();
}

void AudioSource::Register() {
    Registry::Get()
        .Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::m_clip)
        .Field("loop", &AudioSource::m_loop)
        .Field("volume", &AudioSource::m_volume)
        .Field("group", &AudioSource::m_group)
        .Field("playOnAwake", &AudioSource::m_playOnAwake)
        .State("playing", &AudioSource::m_playing)
        .State("paused", &AudioSource::m_paused)
        .State("time", &AudioSource::m_time)
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause)
        .Op("UnPause", &AudioSource::UnPause);
}

}  // namespace engine
