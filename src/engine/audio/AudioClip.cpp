/*
 * Builds clips in one of two forms. FromFile passes a file's bytes to FromMemory, which decodes
 * them whole into m_pcm and wraps those samples in a mixer chunk the clip owns. OpenStream keeps
 * just the path and length, so its clip has no samples and a null Native.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/audio/MixerDevice.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& path) {
    auto text = ReadFileText(path);
    if (!text) {
        Log("Audio: cannot read clip file '" + path + "'");
        return nullptr;
    }
    return FromMemory(std::vector<uint8_t>(text->begin(), text->end()), path);
}

std::shared_ptr<AudioClip> AudioClip::FromMemory(std::vector<uint8_t> bytes, const std::string& name) {
    // SDL_RWFromConstMem takes an int size; the 1 GiB cap keeps the cast below in range.
    if (bytes.empty() || bytes.size() > size_t(1) << 30) {
        Log("Audio: cannot decode clip '" + name + "': " + (bytes.empty() ? "no data" : "too large"));
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = name;
    {
        mixer_device::DecodeScope scope;
        if (!scope.Ok()) {
            Log("Audio: cannot decode clip '" + name + "': no decoder (" + scope.Error() + ")");
            return nullptr;
        }
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
        // The 1 hands rw to SDL_mixer, which closes it whether or not decoding works; a failed rw
        // ends in the same error branch.
        Mix_Chunk* decoded = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        if (!decoded) {
            Log("Audio: cannot decode clip '" + name + "': " + Mix_GetError());
            return nullptr;
        }
        // Our own copy: the samples then outlive any device change.
        size_t frames = decoded->alen / mixer_device::kBytesPerFrame;
        clip->m_pcm.resize(frames * mixer_device::kChannels);
        if (frames) std::memcpy(clip->m_pcm.data(), decoded->abuf, frames * mixer_device::kBytesPerFrame);
        Mix_FreeChunk(decoded);
    }
    clip->m_length = float(double(clip->Frames()) / mixer_device::kRate);
    // With allocated at 0, SDL_mixer does not free abuf: it points into m_pcm, which must not be
    // resized from here on.
    auto* chunk = new Mix_Chunk{};
    chunk->allocated = 0;
    chunk->abuf = reinterpret_cast<Uint8*>(clip->m_pcm.data());
    chunk->alen = Uint32(clip->m_pcm.size() * sizeof(int16_t));
    chunk->volume = MIX_MAX_VOLUME;
    clip->m_native = chunk;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::OpenStream(const std::string& path, const std::string& name) {
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->m_name = name;
    clip->m_streamPath = path;
    mixer_device::DecodeScope scope;
    if (!scope.Ok()) {
        Log("Audio: cannot open music '" + name + "': no decoder (" + scope.Error() + ")");
        return nullptr;
    }
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) {
        Log("Audio: cannot open music '" + name + "': " + Mix_GetError());
        return nullptr;
    }
    double seconds = Mix_MusicDuration(music);
    Mix_FreeMusic(music);
    // Mix_MusicDuration returns a negative value when it cannot tell the length; written this way,
    // the test also rejects NaN.
    if (!(seconds > 0)) {
        Log("Audio: cannot open music '" + name + "': its length is unknown");
        return nullptr;
    }
    clip->m_length = float(seconds);
    return clip;
}

AudioClip::~AudioClip() {
    // ForgetChunk has to run while the chunk still exists; m_pcm, which the chunk points into, is
    // destroyed after this body.
    auto* chunk = static_cast<Mix_Chunk*>(m_native);
    mixer_device::ForgetChunk(chunk);
    delete chunk;
}

}  // namespace engine
