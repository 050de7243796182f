/*
 * Plays clips by number or directly on borrowed sources and keeps requests whose clip is still
 * null until SetBgmClip or SetSeClip delivers it. Music loudness has two independent parts: fades
 * move the source's own volume, while the player's setting and the lowering under a voice go to
 * the mixer. Step must run each frame, since it advances the fade and notices the end of a voice.
 * Sources have to be set before anything can sound; without them the play calls do little more
 * than bookkeeping.
 */
#include "shell/SoundChannels.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace {
constexpr float BGM_DB_NORMAL = 8;
constexpr float BGM_DB_UNDER_VOICE = 20;
}  // namespace

// Runs linearly from -80 dB at 0 up to -b at 1. At 0.5 it gives -8 - 0.5 * 72 = -44 without a
// voice and -20 - 0.5 * 60 = -50 under one.
float SoundChannels::BgmDecibels(float vol, bool voicePlaying) {
    float b = voicePlaying ? BGM_DB_UNDER_VOICE : BGM_DB_NORMAL;
    return -b - (1 - vol) * (80 - b);
}

// From -80 dB at 0 to -8 at 1, the same line as music without a voice.
float SoundChannels::SeDecibels(float vol) { return (1 - vol) * -72 - 8; }

float SoundChannels::VoiceDecibels(float vol) { return (1 - vol) * -80; }

void SoundChannels::SetSources(const std::vector<SoundSource*>& sources) {
    m_bgm = m_voice = nullptr;
    m_se.clear();
    for (SoundSource* s : sources) {
        if (!s) continue;
        std::string g = s->Group();
        // A second source routed to "BGM" or "Voice" is dropped; it does not become an effect
        // slot.
        if (g == "BGM" && !m_bgm) m_bgm = s;
        else if (g == "Voice" && !m_voice) m_voice = s;
        else if (g != "BGM" && g != "Voice") m_se.push_back(s);
    }
}

void SoundChannels::SetClipLists(std::vector<SoundClip> bgm, std::vector<SoundClip> se) {
    m_bgmData = std::move(bgm);
    m_seData = std::move(se);
    // Waiting requests hold numbers of the old list, so they go with it.
    m_pendingSe.clear();
}

SoundClip SoundChannels::BgmClip(int no) const {
    if (no < 0) return nullptr;
    if (size_t(no) < m_bgmData.size()) return m_bgmData[size_t(no)];
    // Numbers run on into the extra list: with 10 own clips, number 12 is extra clip 2. A null
    // entry of the own list is returned as null and does not fall through.
    size_t extra = size_t(no) - m_bgmData.size();
    if (m_extra && extra < m_extra->bgm.size()) return m_extra->bgm[extra];
    return nullptr;
}

SoundClip SoundChannels::SeClip(int seNo) const {
    if (seNo < 0) return nullptr;
    if (size_t(seNo) < m_seData.size()) return m_seData[size_t(seNo)];
    size_t extra = size_t(seNo) - m_seData.size();
    if (m_extra && extra < m_extra->se.size()) return m_extra->se[extra];
    return nullptr;
}

void SoundChannels::SetBgmClip(int no, SoundClip clip) {
    if (no < 0) return;
    // Entries added in between stay null, which SeDecoding and BGMPlay take as still decoding.
    if (size_t(no) >= m_bgmData.size()) m_bgmData.resize(size_t(no) + 1);
    m_bgmData[size_t(no)] = clip;
    if (no != m_pendingBgm || !clip) return;
    const float fade = m_pendingFade;
    m_pendingBgm = BGM_NO_NONE;
    BGMPlay(clip);
    if (fade >= 0) {
        // BGMPlay has set the volume to 1, and StartFade takes the current volume as its start, so
        // it must be 0 first.
        if (m_bgm) m_bgm->SetVolume(0);
        StartFade(1, fade);
    }
    // Playing the clip has set BGM_NO_DIRECT; the real number is put back.
    m_bgmNo = no;
}

void SoundChannels::SetSeClip(int no, SoundClip clip) {
    if (no < 0) return;
    if (size_t(no) >= m_seData.size()) m_seData.resize(size_t(no) + 1);
    m_seData[size_t(no)] = clip;
    // Requests for it, in the order they came; a clip that failed to decode drops them.
    std::vector<PendingSe> now;
    std::erase_if(m_pendingSe, [&](const PendingSe& p) {
        if (p.seNo != no) return false;
        now.push_back(p);
        return true;
    });
    if (!clip) return;
    for (const PendingSe& p : now) {
        // A request without a slot takes the first free one now, and is lost if all are busy.
        if (p.slot >= 0) SEPlay(p.slot, clip, p.loop);
        else SEPlay(clip, p.loop);
    }
}

// Only the own list can be waiting; an extra number without a clip is simply unknown.
bool SoundChannels::SeDecoding(int seNo) const {
    return seNo >= 0 && size_t(seNo) < m_seData.size() && !m_seData[size_t(seNo)];
}

void SoundChannels::QueueSe(PendingSe request) {
    // The same request twice before the clip arrives plays once.
    if (std::find(m_pendingSe.begin(), m_pendingSe.end(), request) == m_pendingSe.end()) m_pendingSe.push_back(request);
}

void SoundChannels::BGMPlay(int no) {
    if (no < 0) return;
    m_pendingBgm = BGM_NO_NONE;
    // A number without a clip still becomes current; whatever played goes on. A clip still
    // decoding starts when it arrives.
    if (SoundClip clip = BgmClip(no)) BGMPlay(clip);
    else if (size_t(no) < m_bgmData.size()) m_pendingBgm = no, m_pendingFade = -1;
    // Must follow the clip call, which leaves BGM_NO_DIRECT behind.
    m_bgmNo = no;
}

void SoundChannels::BGMPlay(const SoundClip& clip) {
    m_pendingBgm = BGM_NO_NONE;
    if (!m_bgm) return;
    // A running fade would otherwise go on changing the volume of the new clip.
    m_fade.active = false;
    m_bgm->Stop();
    m_bgm->SetClip(clip);
    m_bgm->SetVolume(1);
    m_bgm->Play();
    m_bgmNo = BGM_NO_DIRECT;
}

void SoundChannels::BGMFadePlay(int no, float t) {
    BGMPlay(no);
    // BGMPlay has just stored -1 for a waiting number; the time is kept for SetBgmClip to start
    // the fade.
    if (m_pendingBgm == no) m_pendingFade = t;
    StartFade(1, t);
}

void SoundChannels::BGMFadePlay(const SoundClip& clip, float t) {
    BGMPlay(clip);
    StartFade(1, t);
}

void SoundChannels::BGMStop() {
    m_pendingBgm = BGM_NO_NONE;
    m_fade.active = false;
    if (m_bgm) m_bgm->Stop();
    m_bgmNo = BGM_NO_NONE;
}

void SoundChannels::BGMFadeStop(float t) {
    m_pendingBgm = BGM_NO_NONE;
    // The source is only turned down, not stopped, and so still counts as playing at volume 0. A
    // directly played clip fades too, as BGM_NO_DIRECT is not negative.
    if (m_bgmNo >= 0) StartFade(0, t);
    m_bgmNo = BGM_NO_NONE;
}

void SoundChannels::BGMPause(bool pause) {
    if (m_bgm) m_bgm->Pause(pause);
}

bool SoundChannels::IsBGMPlay() const { return m_bgm && m_bgm->IsPlaying(); }

void SoundChannels::StartFade(float to, float t) {
    if (!m_bgm) return;
    // The fade started last decides the final volume.
    m_fade = {true, m_bgm->Volume(), to, t, 0};
    // Without a duration the target volume is set at once and not at the next Step.
    if (t <= 0) StepFade(0);
}

void SoundChannels::SEPlay(int slot, const SoundClip& clip, bool loop) {
    SoundSource* s = Slot(slot);
    if (!s) return;
    s->Stop();
    s->SetLoop(loop);
    s->SetClip(clip);
    s->Play();
}

void SoundChannels::SEPlayNo(int slot, int seNo, bool loop) {
    // Queued only for a slot that exists, so an ignored slot number leaves nothing waiting.
    if (SoundClip clip = SeClip(seNo)) SEPlay(slot, clip, loop);
    else if (Slot(slot) && SeDecoding(seNo)) QueueSe({slot, seNo, loop});
}

bool SoundChannels::SEPlay(const SoundClip& clip, bool loop) {
    int slot = GetSeNo();
    if (slot < 0) return false;
    SEPlay(slot, clip, loop);
    return true;
}

bool SoundChannels::SEPlayNo(int seNo, bool loop) {
    if (SoundClip clip = SeClip(seNo)) return SEPlay(clip, loop);
    if (!SeDecoding(seNo)) return false;
    QueueSe({-1, seNo, loop});
    return true;
}

// Lowest idle slot, or -1 when every slot plays or there are none.
int SoundChannels::GetSeNo() const {
    for (size_t i = 0; i < m_se.size(); ++i)
        if (!m_se[i]->IsPlaying()) return int(i);
    return -1;
}

void SoundChannels::SeStop(int slot) {
    // Drops the slot's waiting requests as well, or the sound would start after the stop once its
    // clip arrived.
    std::erase_if(m_pendingSe, [slot](const PendingSe& p) { return p.slot == slot; });
    if (SoundSource* s = Slot(slot)) s->Stop();
}

void SoundChannels::SeAllLoopStop() {
    std::erase_if(m_pendingSe, [](const PendingSe& p) { return p.loop; });
    for (SoundSource* s : m_se) {
        if (s->IsPlaying() && s->Loop()) {
            s->SetLoop(false);
            s->Stop();
        }
    }
}

bool SoundChannels::IsSePlay(int slot) const {
    SoundSource* s = Slot(slot);
    return s && s->IsPlaying();
}

bool SoundChannels::IsAllSePlay() const {
    return std::any_of(m_se.begin(), m_se.end(), [](SoundSource* s) { return s->IsPlaying(); });
}

void SoundChannels::VoicePlay(const SoundClip& clip) {
    // Set before SetBGMVolume, which reads it to choose the lower music level. Without a voice
    // source, CheckVoiceEnd clears it again at the next Step.
    m_voicePlayFlag = true;
    SetBGMVolume(m_bgmVol);
    if (!m_voice) return;
    m_voice->Stop();
    m_voiceClip = clip;
    m_voice->SetClip(clip);
    m_voice->Play();
}

std::string SoundChannels::VoiceClipName() const {
    if (!m_voice || !m_voice->IsPlaying() || !m_voiceClip) return {};
    return m_voiceClip->Name();
}

void SoundChannels::SetBGMVolume(float vol) {
    // Kept so that the start and end of a voice can recompute the level from the same setting.
    m_bgmVol = vol;
    if (m_mixer) m_mixer->SetFloat("BGMVolume", BgmDecibels(vol, m_voicePlayFlag));
}

void SoundChannels::SetSEVolume(float vol) {
    if (m_mixer) m_mixer->SetFloat("SEVolume", SeDecibels(vol));
}

void SoundChannels::SetVoiceVolume(float vol) {
    if (m_mixer) m_mixer->SetFloat("VoiceVolume", VoiceDecibels(vol));
}

void SoundChannels::Step(float dt) {
    StepFade(dt);
    CheckVoiceEnd();
}

void SoundChannels::StepFade(float dt) {
    if (m_fade.active && m_bgm) {
        m_fade.elapsed += dt;
        // Linear and capped at 1: from 1 to 0 in 2 seconds, the volume after 0.5 seconds is 0.75.
        float p = m_fade.time <= 0 ? 1 : std::min(m_fade.elapsed / m_fade.time, 1.0f);
        m_bgm->SetVolume(m_fade.from + (m_fade.to - m_fade.from) * p);
        if (p >= 1) m_fade.active = false;
    }
}

void SoundChannels::CheckVoiceEnd() {
    if (m_voicePlayFlag && !(m_voice && m_voice->IsPlaying())) {
        // Cleared first, so that the call below computes the level without a voice.
        m_voicePlayFlag = false;
        SetBGMVolume(m_bgmVol);
    }
}
