#include "engine/audio/AudioSystem.h"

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
        m_output = NullAudioOutput::Open(unused);
    }
    if (!failures.empty()) Log("Audio: cannot open the sound device (" + failures + "); playing silently");
}

AudioSystem::~AudioSystem() = default;

std::shared_ptr<AudioClip> AudioSystem::LoadClip(const std::string& address) {
    if (address.empty()) return nullptr;
    std::string path = m_assets ? m_assets->PathOfSpriteOrFile(address) : std::string();
    if (path.empty()) {
        Log("Audio: no clip at address '" + address + "'");
        return nullptr;
    }
    // By file, so an address and the plain path of the same file share one clip.
    auto& slot = m_clips[path];
    if (auto clip = slot.lock()) return clip;
    auto bytes = ReadFileText(path);
    if (!bytes) {
        Log("Audio: cannot read clip '" + address + "' (" + path + ")");
        return nullptr;
    }
    auto clip = AudioClip::FromMemory(std::vector<uint8_t>(bytes->begin(), bytes->end()), address);
    slot = clip;
    return clip;
}

}  // namespace engine
