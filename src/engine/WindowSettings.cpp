/*
 * Loads and saves the window state as a small JSON object. Loading checks each value into a local
 * copy and hands it over only when all pass, while saving goes through a temporary file, so
 * neither leaves a half-changed result on a reported failure.
 */
#include "engine/WindowSettings.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"

namespace engine {

namespace {
constexpr int kMinSize = 16, kMaxSize = 16384, kMaxPlace = 65536;

// Writes out only on success. A fraction such as 540.5 is refused, and the range is tested on the
// JSON value before it is narrowed to int, so 4294967836 is rejected rather than wrapping to 540.
bool IntIn(const nlohmann::json& doc, const char* key, int lo, int hi, int& out, std::string& why) {
    auto it = doc.find(key);
    if (it == doc.end() || !it->is_number_integer() || *it < lo || *it > hi) {
        why = std::string("'") + key + "' is missing or not a whole number from " + std::to_string(lo) + " to " +
              std::to_string(hi);
        return false;
    }
    out = it->get<int>();
    return true;
}
}  // namespace

bool LoadWindowSettings(const std::string& path, WindowSettings& settings, std::string& message) {
    message.clear();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return false;
    auto text = ReadFileText(path, 64 * 1024);
    auto fail = [&](const std::string& why) {
        message = "window settings " + path + " ignored (" + why + "); the window opens as new";
        return false;
    };
    if (!text) return fail("cannot be read, or too large");
    // With exceptions turned off, malformed text comes back as a discarded value, tested next.
    auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return fail("not a JSON object");
    WindowSettings s;
    std::string why;
    if (!IntIn(doc, "width", kMinSize, kMaxSize, s.width, why) ||
        !IntIn(doc, "height", kMinSize, kMaxSize, s.height, why))
        return fail(why);
    // One coordinate alone is an error: with x present and y absent, the second check fails. With
    // neither, positioned stays false.
    if (doc.contains("x") || doc.contains("y")) {
        if (!IntIn(doc, "x", -kMaxPlace, kMaxPlace, s.x, why) || !IntIn(doc, "y", -kMaxPlace, kMaxPlace, s.y, why))
            return fail(why);
        s.positioned = true;
    }
    auto fs = doc.find("fullscreen");
    if (fs != doc.end()) {
        if (!fs->is_boolean()) return fail("'fullscreen' is not true or false");
        s.fullscreen = fs->get<bool>();
    }
    settings = s;
    return true;
}

bool SaveWindowSettings(const std::string& path, const WindowSettings& s, std::string& message) {
    nlohmann::json doc = {{"width", s.width}, {"height", s.height}, {"fullscreen", s.fullscreen}};
    if (s.positioned) {
        doc["x"] = s.x;
        doc["y"] = s.y;
    }
    std::string tmp = path + ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << doc.dump(2) << "\n";
        // Stream errors stick, so testing after the flush also catches a failed open or an earlier
        // failed write. The enclosing block closes the file before it is renamed.
        if (!out.flush()) {
            message = "cannot write " + tmp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        // The message is built before the cleanup, because remove overwrites ec.
        message = "cannot replace " + path + ": " + ec.message();
        std::filesystem::remove(tmp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
