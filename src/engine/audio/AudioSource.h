// A component that plays one clip at a time through the engine's audio output, routed to a mixer
// group, with a volume fade.
#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioClip;
class AudioOutput;
class AudioSystem;

class AudioSource : public Component {
public:
    static void Register();
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Runs the fade, ends sounds that are over and passes volume changes to the output.
    void LateUpdate(float dt) override;

    // From the start, cutting off whatever was playing; nothing without a clip or while inactive.
    void Play();
    void Stop();
    // Pausing keeps the position; a paused source is not playing.
    void Pause();
    void UnPause();
    void Resume() { UnPause(); }
    // Playing and not paused; a source at volume 0 still plays.
    bool IsPlaying() const;
    bool IsPaused() const { return m_on && m_paused; }
    // Seconds into the clip (0 when stopped).
    float Time() const;

    // The clip, loaded from the address in the "clip" field when that changed.
    std::shared_ptr<AudioClip> Clip();
    // A clip made in code (voices from memory); the field then shows its name.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    bool Loop() const { return m_loop; }
    // Switching looping off while playing lets the current pass end.
    void SetLoop(bool loop);
    const std::string& Group() const { return m_group; }
    void SetGroup(std::string group) { m_group = std::move(group); }

    // Fades the volume from its current value to target over seconds, linearly; starting a fade
    // ends the one running, so the last started decides. seconds <= 0 sets the volume at once.
    // SetVolume does not end a fade.
    void FadeVolume(float target, float seconds);
    void StopFade() { m_fadeOn = false; }
    bool IsFading() const { return m_fadeOn; }

    // The gain last given to the output: volume x the group's gain.
    float OutputGain() const { return m_sentGain; }
    int Voice() const { return m_voice; }

    // Editor fields (use the setters in code).
    std::string m_clip;  // clip address
    bool m_loop = false;
    float m_volume = 1;
    std::string m_group;  // mixer group: "BGM", "SE", "Voice"
    bool m_playOnAwake = false;
    // State shown to automation, as of the last change or frame.
    bool m_playing = false;
    bool m_paused = false;
    float m_time = 0;

private:
    static AudioSystem* System();
    double Elapsed() const;
    bool RanOut() const;
    float TargetGain() const;
    void EndVoice();
    void Refresh();

    std::shared_ptr<AudioClip> m_clipData;
    std::string m_clipFor;  // the address m_clipData was loaded for
    bool m_on = false;      // has a voice, playing or paused
    int m_voice = 0;
    bool m_voiceLoops = false;
    float m_sentGain = 0;
    // Frame-time clock of the sound: seconds played before the last resume, and when that was.
    double m_playedBefore = 0, m_resumedAt = 0;
    bool m_fadeOn = false;
    float m_fadeFrom = 0, m_fadeTo = 0, m_fadeSeconds = 0;
    double m_fadeStart = 0;
};

}  // namespace engine
