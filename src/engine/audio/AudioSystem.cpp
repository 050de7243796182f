/*
 * Opens the first output that works and turns clip addresses into shared clips. PathOf resolves an
 * address to a file, and the loaders look that file up among weak pointers before reading it, so a
 * clip lives as long as somebody holds it and is loaded again after that. LoadClipAsync moves the
 * decoding to a worker; its job leaves m_clips alone, which is used just before and after it.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL_thread.h>

#include "engine/Assets.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/NullAudioOutput.h"
#include "engine/audio/SdlAudioOutput.h"

namespace engine {

const std::vector<AudioOutputEntry>& AudioOutputs() {
    static const std::vector<AudioOutputEntry> table = {
        {"sdl", &SdlAudioOutput::Open},
        {"null", &NullAudioOutput::Open},
    };
    return table;
}

AudioSystem::AudioSystem(const std::string& output, Assets* assets) : m_assets(assets) {
    // Failures are kept even when a later output opens: with no name given, a failed "sdl"
    // followed by an opened "null" is still logged.
    std::string failures;
    for (const AudioOutputEntry& e : AudioOutputs()) {
        if (!output.empty() && output != e.name) continue;
        std::string error;
        m_output = e.open(error);
        if (m_output) break;
        failures += (failures.empty() ? "" : "; ") + std::string(e.name) + ": " + error;
    }
    if (!m_output) {
        if (failures.empty()) failures = "no output named '" + output + "'";
        std::string unused;
        // Relies on "null" always opening, so m_output is set from here on and SetSuspended can
        // use it without a check.
        m_output = NullAudioOutput::Open(unused);
    }
    if (!failures.empty()) Log("Audio: cannot open the sound device (" + failures + "); playing silently");
}

AudioSystem::~AudioSystem() = default;

std::string AudioSystem::PathOf(const std::string& address) const {
    std::string path = m_assets && !address.empty() ? m_assets->PathOfSpriteOrFile(address) : std::string();
    if (path.empty() && !address.empty()) Log("Audio: no clip at address '" + address + "'");
    return path;
}

namespace {
// Uses no members of AudioSystem, so LoadClipAsync can run it on a worker.
std::shared_ptr<AudioClip> Decode(const std::string& path, const std::string& address) {
    auto bytes = ReadFileText(path);
    if (!bytes) {
        Log("Audio: cannot read clip '" + address + "' (" + path + ")");
        return nullptr;
    }
    return AudioClip::FromMemory(std::vector<uint8_t>(bytes->begin(), bytes->end()), address);
}
}  // namespace

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& address) {
    std::string path = PathOf(address);
    if (path.empty()) return nullptr;
    // By file, so an address and the plain path of the same file share one clip.
    auto& slot = m_clips[path];
    if (auto clip = slot.lock()) return clip;
    auto clip = Decode(path, address);
    // A failed load leaves the slot empty, so the next call tries the file again.
    slot = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioSystem::OpenStream(const std::string& address) {
    std::string path = PathOf(address);
    if (path.empty()) return nullptr;
    // Kept apart from m_clips: a file may be both streamed and decoded, and the two kinds of clip
    // are not interchangeable.
    auto& slot = m_streams[path];
    if (auto clip = slot.lock()) return clip;
    auto clip = AudioClip::OpenStream(path, address);
    slot = clip;
    return clip;
}

void AudioSystem::SetSuspended(bool suspended) {
    if (suspended == m_suspended) return;
    m_suspended = suspended;
    m_output->Suspend(suspended);
}

void AudioSystem::LoadClipAsync(const std::string& address, std::function<void(std::shared_ptr<AudioClip>)> done) {
    std::string path = PathOf(address);
    auto result = std::make_shared<std::shared_ptr<AudioClip>>();
    std::function<void()> job;
    if (!path.empty()) {
        if (auto cached = m_clips[path].lock()) *result = cached;
        else
            job = [result, path, address] {
                *result = Decode(path, address);
                // SDL keeps error text per thread and frees it for threads it did not make only
                // when asked.
                SDL_TLSCleanup();
            };
    }
    // PathOf finds nothing without m_assets, so done gets nullptr here, before this call returns.
    if (!m_assets) return done(*result);
    // A cached or unresolved clip goes through with an empty job, so done is reached the same way
    // as after a real load.
    m_assets->RunOnWorker(
        job ? job : [] {},
        [this, result, path, done = std::move(done)] {
            if (*result && !path.empty()) {
                // Two loads of one file may cross: the first decoded clip wins.
                auto& slot = m_clips[path];
                if (auto cached = slot.lock()) *result = cached;
                else slot = *result;
            }
            done(*result);
        });
}

}  // namespace engine
