#include "shell/ScreenAutomation.h"

#include <filesystem>

#include "engine/AutomationHooks.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "shell/MainSceneClass.h"

void RegisterScreenAutomation() {
    using Args = std::vector<std::string>;
    engine::automation::RegisterCondition("nofile", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1 || a[0].find('/') != std::string::npos || a[0].find("..") != std::string::npos) {
            error = "nofile wants one plain file name of the data folder";
            return std::nullopt;
        }
        std::error_code ec;
        return !std::filesystem::exists(engine::platform::DataDir() + a[0], ec);
    });
    // The voice channel plays the clip of that name ("boy01"); "-" for silence.
    engine::automation::RegisterCondition("voice", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1) {
            error = "voice wants one clip name, or - for none";
            return std::nullopt;
        }
        engine::World* w = engine::World::Current();
        engine::Object* o = w ? w->FindIncludingInactive("MainSceneCamera") : nullptr;
        MainSceneClass* main = o ? o->GetComponent<MainSceneClass>() : nullptr;
        if (!main) {
            error = "voice: no root controller";
            return std::nullopt;
        }
        const std::string playing = main->Channels().VoiceClipName();
        return a[0] == "-" ? playing.empty() : playing == a[0];
    });
    engine::automation::RegisterCondition("nourl", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1) {
            error = "nourl wants one text";
            return std::nullopt;
        }
        for (const std::string& url : engine::platform::OpenedURLs())
            if (url.find(a[0]) != std::string::npos) return false;
        return true;
    });
}
