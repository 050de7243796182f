// The voice clips as sound live apart so that code using only the bytes does not need the audio
// decoder.
#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipGuard.h"
#include "state/GlobalData.h"

std::shared_ptr<engine::AudioClip> GlobalData::GetVoiceData(std::string_view name) {
    std::optional<std::vector<uint8_t>> bytes = GetVoiceBytes(name);
    if (!bytes) return nullptr;
    return engine::DecodeCheckedClip(std::move(*bytes), std::string(name), MAX_VOICE_SECONDS);
}

void GlobalData::LoadVoiceDataAsync(std::string_view name,
                                    std::function<void(std::shared_ptr<engine::AudioClip>)> done) {
    engine::Engine* e = engine::Engine::Current();
    if (!m_voice || !e) {
        if (done) done(nullptr);
        return;
    }
    std::shared_ptr<VoicePack> pack = m_voice;
    engine::DecodeCheckedClipAsync(
        e->GetAssets(), [pack, clip = std::string(name)] { return pack->ReadClip(clip); }, std::string(name),
        MAX_VOICE_SECONDS, std::move(done));
}
