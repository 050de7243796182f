// A headless engine over the game's real assets with a fresh data folder, the root scene
// optionally loaded, and the game state reset between tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../support/SettledFrame.h"

#include "app/Registration.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "shell/CameraAwake.h"
#include "state/GlobalData.h"

class ShellFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static bool registered = false;
        if (!registered) app::RegisterAllComponents();
        registered = true;
        std::string tmpl = (std::filesystem::temp_directory_path() / "lockbox-shell-XXXXXX").string();
        m_dataDir = mkdtemp(tmpl.data());
        engine::platform::SetDataDir(m_dataDir);
        engine::platform::SetLanguageOverride("EN");
        engine::platform::SetPresentationInterval(0);
        GlobalData::ClearStringTables();
        GlobalData::SetSaveData(SaveData{});
        CameraAwake::Reset();
        engine::EngineOptions o;
        o.headless = true;
        o.render = m_render;
        m_engine = std::make_unique<engine::Engine>(o);
    }
    void TearDown() override {
        m_engine.reset();
        CameraAwake::Reset();
        GlobalData::ClearStringTables();
        std::error_code ec;
        std::filesystem::remove_all(m_dataDir, ec);
    }
    bool LoadMain() { return m_engine->Scenes().LoadRootScene("Main"); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine->Frame();
    }
    // Runs frames until pred holds (at most 'limit' frames); false when it never did. After each
    // frame the workers finish what they were given, so the count of frames does not depend on
    // how fast they are.
    template <class F>
    bool Until(F pred, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (pred()) return true;
            test::SettledFrame(*m_engine);
        }
        return pred();
    }
    // The root scene's sound clips decode on the asset worker: wait until they are delivered.
    void AwaitClips() {
        ASSERT_TRUE(Until([&] { return m_engine->GetAssets().PendingCount() == 0; }));
        Frames(1);
    }
    void WriteData(const std::string& name, const std::vector<uint8_t>& bytes) {
        std::ofstream out(m_dataDir + "/" + name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }
    uintmax_t DataSize(const std::string& name) {
        std::error_code ec;
        auto s = std::filesystem::file_size(m_dataDir + "/" + name, ec);
        return ec ? uintmax_t(-1) : s;
    }
    template <class T>
    T* Find(const char* name) {
        engine::Object* o = m_engine->GetWorld().FindIncludingInactive(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    engine::Object* Obj(const char* name) { return m_engine->GetWorld().FindIncludingInactive(name); }

    bool m_render = false;
    std::string m_dataDir;
    std::unique_ptr<engine::Engine> m_engine;
};
