// A logic-only engine, a fresh data folder, and the reference server on a free loopback port in
// this process, with its faults switched per test.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ReferenceServer.h"
#include "app/Registration.h"
#include "config/Net.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "state/GlobalData.h"

// Gives each test an engine without rendering, a data folder of its own and a real HTTP server in
// the same process. SetUp points the platform layer at the folder and the server; a test then sets
// faults, creates objects and calls Until, which steps frames while answers come in. The platform
// overrides outlive a test, so TearDown clears the server's address. A derived fixture has to call
// this SetUp first and this TearDown last.
class NetFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the components are registered once per process although SetUp runs for every
        // test.
        static bool registered = false;
        if (!registered) app::RegisterAllComponents();
        registered = true;
        std::string tmpl = (std::filesystem::temp_directory_path() / "lockbox-net-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs a writable buffer.
        m_dataDir = mkdtemp(tmpl.data());
        engine::platform::SetDataDir(m_dataDir);
        engine::platform::SetLanguageOverride("EN");
        GlobalData::UnloadVoiceAsset();
        engine::EngineOptions o;
        o.headless = true;
        o.render = false;
        m_engine = std::make_unique<engine::Engine>(o);
        m_scene = m_engine->GetWorld().CreateScene("NetTest");
        lockbox_server::Options so;
        // Port 0 lets the system choose a free port, so BaseUrl is read only after Start.
        so.port = 0;
        so.contentDir = LOCKBOX_SERVER_CONTENT;
        so.salt = config::VoiceSalt();
        m_server = std::make_unique<lockbox_server::Server>(so);
        ASSERT_GT(m_server->Start(), 0);
        engine::platform::SetServerOverride(m_server->BaseUrl());
    }
    void TearDown() override {
        // The engine first: its kept-alive connections would hold the server's workers.
        m_engine.reset();
        m_server.reset();
        engine::platform::SetServerOverride("");
        GlobalData::UnloadVoiceAsset();
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the test.
        std::error_code ec;
        std::filesystem::remove_all(m_dataDir, ec);
    }

    // Faults as the server's command line takes them ("voice:truncate=1000").
    void Faults(const std::vector<std::string>& lines) {
        std::vector<lockbox_server::Fault> faults;
        for (const std::string& line : lines) {
            lockbox_server::Fault f;
            std::string error;
            // A line that cannot be parsed ends this function, and the server keeps the faults it
            // had.
            ASSERT_TRUE(lockbox_server::ParseFault(line, f, error)) << error;
            faults.push_back(f);
        }
        m_server->SetFaults(std::move(faults));
    }

    engine::Object* NewObject(const std::string& name) { return m_scene->CreateRoot(name); }

    // Frames until pred holds or the real-time limit passes (the network runs in real time).
    template <class F>
    bool Until(F pred, double seconds = 10) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            // Checked before the frame, so a condition that already holds costs no frame.
            if (pred()) return true;
            m_engine->Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // One last look, as the final frame may have met the condition just as the time ran out.
        return pred();
    }
    void RunFor(double seconds) {
        Until([] { return false; }, seconds);
    }

    std::string Data(const std::string& name) const { return m_dataDir + "/" + name; }
    static std::string ReadAll(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    static void WriteAll(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    std::string m_dataDir;
    std::unique_ptr<engine::Engine> m_engine;
    // Belongs to the engine's world and is invalid once TearDown has reset the engine.
    engine::Scene* m_scene = nullptr;
    std::unique_ptr<lockbox_server::Server> m_server;
};
