#include "shell/EngineSound.h"

#include "engine/Log.h"
#include "engine/Object.h"

EngineSound::EngineSound() = default;
EngineSound::~EngineSound() = default;

void EngineSound::Collect(engine::Object&, engine::Object*) {}

std::vector<SoundSource*> EngineSound::Sources() const {
    std::vector<SoundSource*> out;
    for (auto& s : m_sources) out.push_back(s.get());
    return out;
}

void EngineSound::LoadClipLists(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&,
                                std::vector<SoundClip>& bgm, std::vector<SoundClip>& se) {
    bgm.clear();
    se.clear();
}
