/*
 * Maps voice numbers to SDL_mixer channels. Play takes a free channel, or hands a streamed clip to
 * the single music slot, and the number it returns is what Stop, Pause, Resume, SetGain and Ended
 * look up. Sounds that finish by themselves are not reported: their entries stay until the channel
 * is used again, so whether one still plays is asked of the mixer. A suspension sits on top of
 * each voice's own pause flag and leaves that flag alone.
 */
#include "engine/audio/SdlAudioOutput.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 32;
constexpr int kMaxChannels = 256;
}  // namespace

std::unique_ptr<AudioOutput> SdlAudioOutput::Open(std::string& error) {
    if (!mixer_device::Attach(true, error)) return nullptr;
    std::unique_ptr<SdlAudioOutput> out(new SdlAudioOutput());
    // The mixer may grant fewer channels than asked, so the table takes the granted count; index i
    // stands for mixer channel i.
    out->m_channels.resize(size_t(Mix_AllocateChannels(kInitialChannels)));
    return out;
}

SdlAudioOutput::~SdlAudioOutput() {
    EndStream();
    Mix_HaltChannel(-1);
    // Halted first, so no channel still reads a clip when its reference goes; the device is
    // released last.
    m_channels.clear();
    mixer_device::Detach(true);
}

int SdlAudioOutput::ChannelVolume(float gain) {
    // Gains outside 0 to 1 are clamped: 0.3 gives 38.4, rounded to 38, and 2 gives 128.
    return int(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int SdlAudioOutput::FreeChannel() {
    for (size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].voice == 0 || !Mix_Playing(int(i))) return int(i);
    if (m_channels.size() >= size_t(kMaxChannels)) return -1;
    // The old size is the index of the first new channel: 32 channels grow to 64, and 32 is
    // returned. When the mixer adds none the answer is -1.
    size_t first = m_channels.size();
    m_channels.resize(size_t(Mix_AllocateChannels(int(first * 2))));
    return m_channels.size() > first ? int(first) : -1;
}

int SdlAudioOutput::PlayStream(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
    EndStream();
    Mix_Music* music = Mix_LoadMUS(clip->StreamPath().c_str());
    if (!music) {
        Log("Audio: cannot open music '" + clip->Name() + "': " + Mix_GetError());
        return 0;
    }
    Mix_VolumeMusic(ChannelVolume(gain));
    // Music counts plays, so 1 is once; Mix_PlayChannel in Play counts repeats, so there 0 is
    // once.
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        Log("Audio: cannot play '" + clip->Name() + "': " + Mix_GetError());
        Mix_FreeMusic(music);
        return 0;
    }
    if (m_suspended) Mix_PauseMusic();
    m_stream = music;
    m_streamVoice = m_next++;
    m_streamPaused = false;
    return m_streamVoice;
}

void SdlAudioOutput::EndStream() {
    if (!m_stream) return;
    Mix_HaltMusic();
    Mix_FreeMusic(static_cast<Mix_Music*>(m_stream));
    m_stream = nullptr;
    m_streamVoice = 0;
}

void SdlAudioOutput::Suspend(bool suspended) {
    if (suspended == m_suspended) return;
    m_suspended = suspended;
    if (suspended) {
        Mix_Pause(-1);
        if (m_stream) Mix_PauseMusic();
        return;
    }
    for (size_t i = 0; i < m_channels.size(); ++i)
        if (m_channels[i].voice && !m_channels[i].paused) Mix_Resume(int(i));
    if (m_stream && !m_streamPaused) Mix_ResumeMusic();
}

int SdlAudioOutput::Play(const std::shared_ptr<AudioClip>& clip, bool loop, float gain) {
    if (clip && clip->IsStreamed()) return PlayStream(clip, loop, gain);
    if (!clip || !clip->Native()) return 0;
    int ch = FreeChannel();
    if (ch < 0) {
        Log("Audio: no free mixer channel for '" + clip->Name() + "'");
        return 0;
    }
    Mix_Volume(ch, ChannelVolume(gain));
    if (Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(clip->Native()), loop ? -1 : 0) < 0) {
        Log("Audio: cannot play '" + clip->Name() + "': " + Mix_GetError());
        return 0;
    }
    // A sound started during a suspension waits for Suspend(false).
    if (m_suspended) Mix_Pause(ch);
    Channel& c = m_channels[size_t(ch)];
    // The channel's earlier voice is over, so its mapping goes now; ChannelOf then gives -1 for
    // it.
    if (c.voice) m_voiceChannel.erase(c.voice);
    c.voice = m_next++;
    c.clip = clip;
    c.paused = false;
    m_voiceChannel[c.voice] = ch;
    return c.voice;
}

int SdlAudioOutput::ChannelOf(int voice) const {
    auto it = m_voiceChannel.find(voice);
    if (it == m_voiceChannel.end() || m_channels[size_t(it->second)].voice != voice) return -1;
    return it->second;
}

void SdlAudioOutput::Stop(int voice) {
    // Voice 0 means none, and m_streamVoice is 0 without a stream, so 0 must not match here.
    if (voice && voice == m_streamVoice) return EndStream();
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    m_channels[size_t(ch)] = Channel{};
    m_voiceChannel.erase(voice);
}

void SdlAudioOutput::Pause(int voice) {
    if (voice && voice == m_streamVoice) {
        m_streamPaused = true;
        Mix_PauseMusic();
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        m_channels[size_t(ch)].paused = true;
        Mix_Pause(ch);
    }
}

void SdlAudioOutput::Resume(int voice) {
    if (voice && voice == m_streamVoice) {
        m_streamPaused = false;
        if (!m_suspended) Mix_ResumeMusic();
    } else if (int ch = ChannelOf(voice); ch >= 0) {
        m_channels[size_t(ch)].paused = false;
        if (!m_suspended) Mix_Resume(ch);
    }
}

void SdlAudioOutput::SetGain(int voice, float gain) {
    if (voice && voice == m_streamVoice) Mix_VolumeMusic(ChannelVolume(gain));
    else if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, ChannelVolume(gain));
}

bool SdlAudioOutput::Ended(int voice) const {
    // A paused stream still counts as playing.
    if (voice && voice == m_streamVoice) return !Mix_PlayingMusic();
    int ch = ChannelOf(voice);
    // A paused channel still counts as playing.
    return ch < 0 || !Mix_Playing(ch);
}

}  // namespace engine
