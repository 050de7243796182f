// The command line of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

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
    bool sizeGiven = false;  // --size replaces the remembered window size for this run
    // --help and --version: print and exit instead of running.
    bool help = false, version = false;
};

// One option: its name, the word for its value (nullptr for a switch) and one line of help.
struct OptionInfo {
    const char* name;
    const char* value;
    const char* help;
};
const std::vector<OptionInfo>& OptionList();

// Parses argv; nothing (with the reason) for a bad command line.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
// The short form printed after a bad command line.
std::string Usage();
// --help: what the game is and every option with one line each.
std::string Help();
// The project's version, "0.9.0".
const char* Version();

}  // namespace app
