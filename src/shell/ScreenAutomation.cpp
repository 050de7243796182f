#include "shell/ScreenAutomation.h"

#include <filesystem>

#include "engine/AutomationHooks.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "shell/MainSceneClass.h"

namespace {
// "nextscene NAME": the root controller switches to that scene, as a scene controller's
// NextScene would (test scenes such as the memo test scene have no way in from the title).
engine::automation::Step NextSceneCommand(const std::vector<std::string>& args, engine::automation::Driver&,
                                          std::string& message) {
    if (args.size() != 1) {
        message = "nextscene wants one scene name";
        return engine::automation::Step::Error;
    }
    engine::World* w = engine::World::Current();
    engine::Object* cam = w ? w->FindIncludingInactive("MainSceneCamera") : nullptr;
    MainSceneClass* root = cam ? cam->GetComponent<MainSceneClass>() : nullptr;
    if (!root) {
        message = "nextscene: no root controller (start from the scene Main)";
        return engine::automation::Step::Error;
    }
    root->NextScene(args[0]);
    return engine::automation::Step::Done;
}
}  // namespace

void RegisterScreenAutomation() {
    engine::automation::RegisterCommand("nextscene NAME", NextSceneCommand);
    using Args = std::vector<std::string>;
    engine::automation::RegisterCondition("nofile NAME", [](const Args& a, std::string& error) -> std::optional<bool> {
        if (a.size() != 1 || a[0].find('/') != std::string::npos || a[0].find("..") != std::string::npos) {
            error = "nofile wants one plain file name of the data folder";
            return std::nullopt;
        }
        std::error_code ec;
        return !std::filesystem::exists(engine::platform::DataDir() + a[0], ec);
    });
    engine::automation::RegisterCondition("nourl \"…\"", [](const Args& a, std::string&) -> std::optional<bool> {
        for (const std::string& url : engine::platform::OpenedURLs())
            if (url.find(a[0]) != std::string::npos) return false;
        return true;
    });
}
