#include "shell/EngineSound.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace {

class EngineSource : public SoundSource {
public:
    explicit EngineSource(engine::AudioSource* s) : m_s(s) {}
    std::string Group() const override { return m_s->Group(); }
    void SetClip(const SoundClip& clip) override { m_s->SetClip(clip); }
    void SetLoop(bool loop) override { m_s->SetLoop(loop); }
    bool Loop() const override { return m_s->Loop(); }
    void Play() override { m_s->Play(); }
    void Stop() override { m_s->Stop(); }
    void Pause(bool pause) override { pause ? m_s->Pause() : m_s->UnPause(); }
    bool IsPlaying() const override { return m_s->IsPlaying(); }
    float Volume() const override { return m_s->Volume(); }
    void SetVolume(float v) override { m_s->SetVolume(v); }

private:
    engine::AudioSource* m_s;
};

class EngineMixer : public SoundMixer {
public:
    void SetFloat(const std::string& name, float db) override {
        if (engine::Engine* e = engine::Engine::Current()) e->Audio().Mixer().SetFloat(name, db);
    }
};

SoundClip LoadClip(const std::string& path) {
    engine::Engine* e = engine::Engine::Current();
    return e && !path.empty() ? e->Audio().LoadClip(path) : nullptr;
}

}  // namespace

void EngineSound::Collect(engine::Object& holder, engine::Object*) {
    m_sources.clear();
    for (engine::AudioSource* s : holder.GetComponents<engine::AudioSource>())
        m_sources.push_back(std::make_unique<EngineSource>(s));
    m_mixer = std::make_unique<EngineMixer>();
}

EngineSound::EngineSound() = default;
EngineSound::~EngineSound() = default;

std::vector<SoundSource*> EngineSound::Sources() const {
    std::vector<SoundSource*> out;
    for (auto& s : m_sources) out.push_back(s.get());
    return out;
}

void EngineSound::ReadClipNames(const std::string& listFile, std::vector<std::string>& bgmNames,
                                std::vector<std::string>& seNames) {
    if (listFile.empty()) return;
    engine::Engine* e = engine::Engine::Current();
    std::string path = (e ? e->Options().assetDir : std::string(LOCKBOX_ASSET_DIR)) + "/" + listFile;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = nlohmann::json::parse(text.str(), nullptr, false);
    if (!in || doc.is_discarded() || !doc.is_object()) {
        engine::Log("sound list " + listFile + ": missing or not a JSON object; no music or sound effects");
        return;
    }
    auto names = [&](const char* key, std::vector<std::string>& out) {
        out.clear();
        if (!doc.contains(key) || !doc[key].is_array()) return;
        for (auto& n : doc[key]) out.push_back(n.is_string() ? n.get<std::string>() : std::string());
    };
    names("bgm", bgmNames);
    names("se", seNames);
}

void EngineSound::LoadClipLists(const std::string& listFile, const std::vector<std::string>& bgmFiles,
                                const std::vector<std::string>& seFiles, std::vector<SoundClip>& bgm,
                                std::vector<SoundClip>& se) {
    std::vector<std::string> bgmNames = bgmFiles, seNames = seFiles;
    ReadClipNames(listFile, bgmNames, seNames);
    bgm.clear();
    se.clear();
    for (const std::string& n : bgmNames) bgm.push_back(LoadClip(n));
    for (const std::string& n : seNames) se.push_back(LoadClip(n));
}

std::vector<SoundClip> EngineSound::OpenMusic(const std::vector<std::string>& names) {
    std::vector<SoundClip> out;
    engine::Engine* e = engine::Engine::Current();
    for (const std::string& n : names) out.push_back(e && !n.empty() ? e->Audio().OpenStream(n) : nullptr);
    return out;
}

void EngineSound::DecodeAsync(const std::string& name, std::function<void(SoundClip)> done) {
    engine::Engine* e = engine::Engine::Current();
    if (!e || name.empty()) return done(nullptr);
    e->Audio().LoadClipAsync(name, std::move(done));
}
