// Shared fixtures of the engine tests: a headless engine over a temporary asset folder, and a
// probe component that records its lifecycle calls.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Events.h"

namespace test {

// Calls recorded by Probe components, as "Name.Call".
std::vector<std::string>& Calls();

class Probe : public engine::Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update(float) override;
    void OnDisable() override;
    void OnDestroy() override;
    unsigned PointerEvents() const override { return m_events; }
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) override;
    void Ping() { ++m_pings; }
    void PingWith(int v) { m_pings += v; }

    unsigned m_events = 0;
    int m_pings = 0;
    engine::Object* m_ref = nullptr;
    Probe* m_probeRef = nullptr;
    std::vector<std::string> m_pointer;  // "Down", "Click" ...
private:
    void Note(const char* what);
};

void RegisterTestComponents();

// A headless engine over a fresh asset folder with the given files (path -> content).
class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void WriteAsset(const std::string& rel, const std::string& content);
    // Rebuilds the engine so it reads the catalog written so far.
    void StartEngine();
    void RunFrames(int n);
    std::filesystem::path m_dir;
    std::unique_ptr<engine::Engine> m_engine;
};

}  // namespace test
