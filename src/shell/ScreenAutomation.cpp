#include "shell/ScreenAutomation.h"

#include <filesystem>

#include "engine/AutomationHooks.h"
#include "engine/Platform.h"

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
