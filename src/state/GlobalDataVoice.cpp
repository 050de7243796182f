// GetVoiceData lives apart so that code using only the bytes does not need the audio decoder.
#include "engine/audio/AudioClip.h"
#include "state/GlobalData.h"

std::shared_ptr<engine::AudioClip> GlobalData::GetVoiceData(std::string_view name) {
    std::optional<std::vector<uint8_t>> bytes = GetVoiceBytes(name);
    if (!bytes) return nullptr;
    return engine::AudioClip::FromMemory(std::move(*bytes), std::string(name));
}
