// Entry point: command line, window or headless run, automation.
#include <cstdio>
#include <cstdlib>

#include "app/Automation.h"
#include "app/Options.h"
#include "app/Registration.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "state/GlobalData.h"

int main(int argc, char** argv) {
    std::string error;
    auto opts = app::ParseOptions(argc, argv, error);
    if (!opts) {
        if (!error.empty()) std::fprintf(stderr, "lockbox: %s\n", error.c_str());
        std::fputs(app::Usage(), stderr);
        return 2;
    }
    if (opts->headless) {
        // No window and no sound device: offscreen software drawing, null audio.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    if (!opts->dataDir.empty()) engine::platform::SetDataDir(opts->dataDir);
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
    engine::Engine e(eo);
    if (!e.Ok()) {
        std::fprintf(stderr, "lockbox: cannot start the engine\n");
        return 1;
    }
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
    return code;
}
