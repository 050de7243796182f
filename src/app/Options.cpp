#include "app/Options.h"

#include <cstdlib>
#include <cstring>

namespace app {

const char* Usage() {
    return "usage: lockbox [--headless] [--dt S] [--data-dir DIR] [--lang CODE] [--server URL]\n"
           "               [--scene NAME] [--run FILE] [--frames N] [--screenshot FILE.png] [--size WxH]\n";
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(name) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        const char* v = nullptr;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--dt") {
            if (!(v = value("--dt"))) return std::nullopt;
            char* end;
            o.dt = std::strtof(v, &end);
            if (*end || o.dt <= 0 || o.dt > 1) {
                error = "--dt wants seconds between 0 and 1";
                return std::nullopt;
            }
        } else if (a == "--data-dir") {
            if (!(v = value("--data-dir"))) return std::nullopt;
            o.dataDir = v;
        } else if (a == "--lang") {
            if (!(v = value("--lang"))) return std::nullopt;
            o.lang = v;
        } else if (a == "--server") {
            if (!(v = value("--server"))) return std::nullopt;
            o.server = v;
        } else if (a == "--scene") {
            if (!(v = value("--scene"))) return std::nullopt;
            o.scene = v;
        } else if (a == "--run") {
            if (!(v = value("--run"))) return std::nullopt;
            o.runFile = v;
        } else if (a == "--frames") {
            if (!(v = value("--frames"))) return std::nullopt;
            char* end;
            long n = std::strtol(v, &end, 10);
            if (*end || n < 0) {
                error = "--frames wants a count";
                return std::nullopt;
            }
            o.frames = int(n);
        } else if (a == "--screenshot") {
            if (!(v = value("--screenshot"))) return std::nullopt;
            o.screenshot = v;
        } else if (a == "--size") {
            if (!(v = value("--size"))) return std::nullopt;
            int w = 0, h = 0;
            if (std::sscanf(v, "%dx%d", &w, &h) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                error = "--size wants WIDTHxHEIGHT";
                return std::nullopt;
            }
            o.width = w;
            o.height = h;
        } else if (a == "--help" || a == "-h") {
            error = "";
            return std::nullopt;
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
