// The command line of the game.
#pragma once

#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    float dt = 1.0f / 60.0f;
    std::string dataDir;
    std::string lang;
    std::string server;
    std::string scene = "Main";
    std::string runFile;
    int frames = -1;
    std::string screenshot;
    int width = 540, height = 960;
};

// Parses argv; nothing (with a message that lists the options) for a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* Usage();

}  // namespace app
