// Entry point: command line, window or headless run, automation.
#include <cstdio>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/Automation.h"
#include "app/Options.h"
#include "app/Registration.h"
#include "engine/CrashLog.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/Renderer.h"
#include "engine/Sprites.h"
#include "engine/WindowSettings.h"
#include "state/GlobalData.h"

namespace {
std::string WindowSettingsPath() { return engine::platform::DataDir() + engine::WindowSettings::FILE_NAME; }

// The window as it was at the end of the last run; --size replaces its size.
engine::WindowSettings RememberedWindow(const app::Options& opts) {
    engine::WindowSettings s;
    std::string message;
    if (!engine::LoadWindowSettings(WindowSettingsPath(), s, message) && !message.empty()) engine::Log(message);
    if (opts.sizeGiven) {
        s.width = opts.width;
        s.height = opts.height;
    }
    return s;
}
}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures and scene trees come and go by the megabyte. glibc raises its mmap threshold after
    // such blocks are freed, so the next ones land in the heap and stay there: a second game scene
    // then cost 70 MB more than the first. A fixed threshold gives each large block back when freed.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
    std::string error;
    auto opts = app::ParseOptions(argc, argv, error);
    if (!opts) {
        std::fprintf(stderr, "lockbox: %s\n%s", error.c_str(), app::Usage().c_str());
        return 2;
    }
    if (opts->version) {
        std::printf("lockbox %s\n", app::Version());
        return 0;
    }
    if (!opts->dataDir.empty()) engine::platform::SetDataDir(opts->dataDir);
    const std::string assetDir = engine::platform::FindAssetDir();
    if (opts->help) {
        std::printf("%s\nThe game's content is in %s\nThe save, the window settings and crash.log go to %s\n",
                    app::Help().c_str(), assetDir.c_str(), engine::platform::DataDir().c_str());
        return 0;
    }
    // A report left by a crash of the last run is mentioned once; this run may leave its own.
    if (std::string note = engine::crash_log::TakeReport(engine::platform::DataDir()); !note.empty())
        std::fprintf(stderr, "lockbox: %s\n", note.c_str());
    engine::crash_log::Install(engine::platform::DataDir(), std::string("lockbox ") + app::Version());

    if (opts->headless) {
        // No window and no sound device: offscreen software drawing, null audio.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    engine::platform::SetLanguageOverride(opts->lang);
    engine::platform::SetServerOverride(opts->server);

    app::RegisterAllComponents();
    if (!engine::Registry::Get().Problems().empty()) {
        for (const std::string& p : engine::Registry::Get().Problems())
            std::fprintf(stderr, "lockbox: %s\n", p.c_str());
        return 1;
    }

    engine::EngineOptions eo;
    eo.headless = opts->headless;
    eo.fixedDt = opts->dt;
    eo.width = opts->width;
    eo.height = opts->height;
    eo.assetDir = assetDir;
    eo.generatedDir = engine::platform::FindGeneratedDir(assetDir);
    eo.designWidth = 540;
    eo.designHeight = 960;
    if (!opts->headless) {
        engine::WindowSettings w = RememberedWindow(*opts);
        eo.width = w.width;
        eo.height = w.height;
        eo.positioned = w.positioned;
        eo.x = w.x;
        eo.y = w.y;
        eo.fullscreen = w.fullscreen;
        eo.fitWindow = !opts->sizeGiven;
    }
    engine::Engine e(eo);
    if (!e.Ok()) {
        std::fprintf(stderr, "lockbox: cannot start the engine\n");
        return 1;
    }
    // About two dozen room pictures stay ready after the player walks on, so going back to a
    // room shows it at once; older ones are drawn again when needed.
    e.Sprites().SetKeepBytes(size_t(40) << 20);
    // A scene started on its own has no boot scene to bring up the string table: load it first.
    if (opts->scene != "Main") {
        GlobalData::Init();
        for (int i = 0; i < 600 && !GlobalData::IsLoad(); ++i) e.Frame();
    }
    if (!e.Scenes().LoadRootScene(opts->scene)) {
        std::fprintf(stderr, "lockbox: cannot load the scene '%s'\n", opts->scene.c_str());
        return 1;
    }

    int code = 0;
    if (!opts->runFile.empty()) {
        app::Automation automation(e);
        if (!automation.LoadFile(opts->runFile, error)) {
            std::fprintf(stderr, "lockbox: %s\n", error.c_str());
            return 2;
        }
        e.AddInputHook([&automation](engine::Engine&) { automation.Step(); });
        while (!automation.Finished()) {
            if (e.QuitRequested()) {
                automation.OnQuit();
                break;
            }
            e.Frame();
        }
        code = automation.ExitCode();
        if (code != 0) std::fprintf(stderr, "automation: %s\n", automation.Message().c_str());
        else std::printf("automation: %s passed\n", opts->runFile.c_str());
    } else if (opts->frames >= 0) {
        for (int i = 0; i < opts->frames && !e.QuitRequested(); ++i) e.Frame();
        if (!e.FrameTimes().empty()) std::printf("%s\n", e.FrameTimeReport().c_str());
        if (auto first = e.FirstFullFrame()) std::printf("first full frame: %.1f ms after the start\n", *first * 1000);
        else std::printf("first full frame: not reached\n");
    } else {
        e.Run();
    }
    if (!opts->screenshot.empty()) {
        // Pictures still decoding would be missing: give them some frames first.
        for (int i = 0; i < engine::Engine::SCREENSHOT_WAIT_FRAMES && e.LoadsPending(); ++i) e.Frame();
    }
    if (!opts->screenshot.empty() && !e.WriteScreenshot(opts->screenshot)) {
        std::fprintf(stderr, "lockbox: cannot write %s\n", opts->screenshot.c_str());
        if (code == 0) code = 1;
    }
    if (auto window = e.WindowState()) {
        std::string message;
        if (!engine::SaveWindowSettings(WindowSettingsPath(), *window, message)) engine::Log(message);
    }
    return code;
}
