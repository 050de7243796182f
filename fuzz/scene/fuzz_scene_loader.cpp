// Any text as a scene or template file: parsing and building with every component class of the
// game registered either builds a whole tree without errors or nothing with errors, never crashes,
// and a built tree clones. The game's own templates can be nested, and so can the input itself.
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/Registration.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/SceneData.h"

namespace {

std::map<std::string, nlohmann::json> LoadTemplates() {
    std::map<std::string, nlohmann::json> out;
    const std::string dir = LOCKBOX_ASSET_DIR;
    std::ifstream in(dir + "/catalog.json");
    std::stringstream text;
    text << in.rdbuf();
    auto catalog = nlohmann::json::parse(text.str(), nullptr, false);
    if (!catalog.is_object()) return out;
    for (auto& [address, file] : catalog.items()) {
        if (!file.is_string() || file.get<std::string>().find("templates/") != 0) continue;
        std::ifstream t(dir + "/" + file.get<std::string>());
        std::stringstream body;
        body << t.rdbuf();
        auto doc = nlohmann::json::parse(body.str(), nullptr, false);
        if (!doc.is_discarded()) out[address] = std::move(doc);
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::map<std::string, nlohmann::json> templates = [] {
        engine::SetLogEcho(false);
        app::RegisterAllComponents();
        return LoadTemplates();
    }();
    engine::ClearLog();
    std::string error;
    auto doc = engine::ParseJson(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", error);
    if (!doc) {
        if (error.empty()) __builtin_trap();  // a refusal names its reason
        return 0;
    }
    engine::TemplateAddresses(*doc);
    const nlohmann::json& self = *doc;
    engine::BuildResult r =
        engine::BuildDocument(self, "fuzz.json", [&](const std::string& address) -> const nlohmann::json* {
            if (address == "fuzz") return &self;
            auto it = templates.find(address);
            return it == templates.end() ? nullptr : &it->second;
        });
    if (!r.Ok() && !r.roots.empty()) __builtin_trap();  // all or nothing
    for (const auto& root : r.roots) engine::Clone(*root);
    return 0;
}
