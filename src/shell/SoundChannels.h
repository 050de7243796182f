// The game's sound channels: one music channel, one voice channel and a row of sound-effect
// slots, addressed by number into clip lists, with the mixer's decibel settings and voice ducking.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

using SoundClip = std::shared_ptr<engine::AudioClip>;

// One audio source as the channels drive it (the engine's source, or a test's).
class SoundSource {
public:
    virtual ~SoundSource() = default;
    // Name of the mixer group the source is routed to ("BGM", "Voice", "SE" ...).
    virtual std::string Group() const = 0;
    virtual void SetClip(const SoundClip& clip) = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual bool Loop() const = 0;
    // From the start, cutting off what played.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void Pause(bool pause) = 0;
    // A paused source is not playing; one at volume 0 still is.
    virtual bool IsPlaying() const = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float v) = 0;
};

// The mixer's exposed parameters, in decibels.
class SoundMixer {
public:
    virtual ~SoundMixer() = default;
    virtual void SetFloat(const std::string& name, float db) = 0;
};

// Extra clip lists whose numbers follow the root controller's own.
struct SoundLists {
    std::vector<SoundClip> bgm;
    std::vector<SoundClip> se;
};

class SoundChannels {
public:
    static constexpr int BGM_NO_NONE = -1;
    static constexpr int BGM_NO_DIRECT = 9999;  // a clip was played directly, not by number

    // Decibels of the mixer parameters for a setting vol (0 off .. 1 on).
    static float BgmDecibels(float vol, bool voicePlaying);
    static float SeDecibels(float vol);
    static float VoiceDecibels(float vol);

    // The first source routed to "BGM" is the music channel, the first routed to "Voice" the voice
    // channel; all others, in order, are the sound-effect slots. Sources are borrowed.
    void SetSources(const std::vector<SoundSource*>& sources);
    void SetMixer(SoundMixer* mixer) { m_mixer = mixer; }
    void SetClipLists(std::vector<SoundClip> bgm, std::vector<SoundClip> se);
    // A music clip that finished decoding after the lists were set: music asked for by its
    // number meanwhile starts now.
    void SetBgmClip(int no, SoundClip clip);
    // The same for a sound effect: those asked for meanwhile play now.
    void SetSeClip(int no, SoundClip clip);
    void SetExtraLists(const SoundLists* extra) { m_extra = extra; }

    // Music.
    void BGMPlay(int no);
    void BGMPlay(const SoundClip& clip);
    void BGMFadePlay(int no, float t);
    void BGMFadePlay(const SoundClip& clip, float t);
    void BGMStop();
    void BGMFadeStop(float t);
    void BGMPause(bool pause);
    bool IsBGMPlay() const;
    int GetBgmNo() const { return m_bgmNo; }

    // Sound effects. Slot numbers out of range are ignored. A number of the list whose clip is
    // still decoding plays when the clip arrives (SetSeClip); the free-slot form counts that as played.
    void SEPlay(int slot, const SoundClip& clip, bool loop = false);
    void SEPlayNo(int slot, int seNo, bool loop = false);
    bool SEPlay(const SoundClip& clip, bool loop = false);
    bool SEPlayNo(int seNo, bool loop = false);
    int GetSeNo() const;
    void SeStop(int slot);
    void SeAllLoopStop();
    bool IsSePlay(int slot) const;
    bool IsAllSePlay() const;
    int SlotCount() const { return int(m_se.size()); }

    // Voice: lowers the music while it plays.
    void VoicePlay(const SoundClip& clip);
    bool IsVoicePlaying() const { return m_voicePlayFlag; }
    // The clip the voice channel plays now; empty when it is silent.
    std::string VoiceClipName() const;

    void SetBGMVolume(float vol);
    void SetSEVolume(float vol);
    void SetVoiceVolume(float vol);

    // Per frame: the music fade, and the music's return to its level once a voice has ended.
    void Step(float dt);
    void StepFade(float dt);
    void CheckVoiceEnd();

    SoundClip BgmClip(int no) const;
    SoundClip SeClip(int seNo) const;
    SoundSource* Music() const { return m_bgm; }
    SoundSource* Voice() const { return m_voice; }
    SoundSource* Slot(int i) const { return i >= 0 && i < SlotCount() ? m_se[size_t(i)] : nullptr; }
    bool Fading() const { return m_fade.active; }

private:
    void StartFade(float to, float t);

    SoundSource* m_bgm = nullptr;
    SoundSource* m_voice = nullptr;
    std::vector<SoundSource*> m_se;
    SoundMixer* m_mixer = nullptr;
    std::vector<SoundClip> m_bgmData, m_seData;
    const SoundLists* m_extra = nullptr;
    int m_bgmNo = BGM_NO_NONE;
    int m_pendingBgm = BGM_NO_NONE;  // asked for before its clip was decoded
    float m_pendingFade = -1;        // its fade-in time, or -1 for a plain play
    struct PendingSe {
        int slot;  // -1: the first free slot when it arrives
        int seNo;
        bool loop;
        bool operator==(const PendingSe&) const = default;
    };
    std::vector<PendingSe> m_pendingSe;  // sound effects asked for before their clips were decoded
    bool SeDecoding(int seNo) const;
    void QueueSe(PendingSe request);
    bool m_voicePlayFlag = false;
    SoundClip m_voiceClip;
    float m_bgmVol = 1;
    struct Fade {
        bool active = false;
        float from = 0, to = 0, time = 0, elapsed = 0;
    } m_fade;
};
