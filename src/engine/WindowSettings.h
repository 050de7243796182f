// The window's size, place and full-screen state, remembered between runs in a small file of the
// data folder ("window.json"), apart from the save record.
#pragma once

#include <string>

namespace engine {

struct WindowSettings {
    static constexpr const char* FILE_NAME = "window.json";

    int width = 540, height = 960;  // points, of the window when it is not full screen
    bool positioned = false;        // x and y hold where it was; otherwise it opens centred
    int x = 0, y = 0;
    bool fullscreen = false;
    bool operator==(const WindowSettings&) const = default;
};

// Reads the file into settings. False when there is none (message empty) or when it cannot be
// used: unreadable, not JSON, or a value of the wrong kind or out of range (message says which);
// settings then stay as they were.
bool LoadWindowSettings(const std::string& path, WindowSettings& settings, std::string& message);
// Writes the file whole (a new file renamed over the old one); false with the reason.
bool SaveWindowSettings(const std::string& path, const WindowSettings& settings, std::string& message);

}  // namespace engine
