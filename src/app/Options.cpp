/*
 * Turns the command line into an Options value by means of a single table. Each row pairs an
 * option's name, value word and help with a function that stores the value, checking it where
 * needed. ParseOptions looks each option up there, while OptionList copies the descriptive half
 * for Usage and Help, so a new row reaches the parser and both texts at once. Parsing stops at the
 * first error and then returns no options.
 */
#include "app/Options.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace app {

namespace {

// The options and what they do to Options; the help text is made from the same table, so it
// cannot forget one.
struct OptionDef {
    OptionInfo info;
    // Applies the value (nullptr for a switch); false with the reason for a bad one.
    bool (*apply)(Options& o, const char* value, std::string& error);
};

bool WantCount(const char* v, int& out) {
    char* end;
    long n = std::strtol(v, &end, 10);
    // The test of *v catches an empty string, that of *end trailing text such as the x of "12x". A
    // number too large for long comes back from strtol as LONG_MAX or LONG_MIN and fails the range
    // test, so the cast to int loses nothing.
    if (*v == '\0' || *end || n < 0 || n > 100000000) return false;
    out = int(n);
    return true;
}

// Built on the first call and then kept, so the row pointer ParseOptions holds stays valid.
const std::vector<OptionDef>& Definitions() {
    static const std::vector<OptionDef> defs = {
        {{"--headless", nullptr, "no window and no sound: offscreen drawing and a fixed frame time (tests)"},
         [](Options& o, const char*, std::string&) { return o.headless = true; }},
        {{"--dt", "S", "frame time of a headless run in seconds (default 1/60)"},
         [](Options& o, const char* v, std::string& e) {
             char* end;
             o.dt = std::strtof(v, &end);
             // The whole string must be a number: "1" passes, while "0", "1.5" and "0.5s" do not.
             // NaN fails too, since its comparisons are false.
             if (*v && !*end && o.dt > 0 && o.dt <= 1) return true;
             e = "--dt wants seconds between 0 and 1";
             return false;
         }},
        {{"--data-dir", "DIR", "keep the save, the settings and the crash log in DIR"},
         [](Options& o, const char* v, std::string&) {
             o.dataDir = v;
             return true;
         }},
        {{"--lang", "CODE", "show the game in language CODE (EN, JA, NL ...) instead of the system's"},
         [](Options& o, const char* v, std::string&) {
             o.lang = v;
             return true;
         }},
        {{"--server", "URL", "use the game server at URL instead of the built-in one"},
         [](Options& o, const char* v, std::string&) {
             o.server = v;
             return true;
         }},
        {{"--scene", "NAME", "start with the scene NAME instead of the game (Gallery: the engine's gallery)"},
         [](Options& o, const char* v, std::string&) {
             o.scene = v;
             return true;
         }},
        {{"--run", "FILE", "play the automation script FILE; exit 0 passed, 1 failed, 2 script error"},
         [](Options& o, const char* v, std::string&) {
             o.runFile = v;
             return true;
         }},
        {{"--frames", "N", "run N frames, then print the frame times and the time to the first full frame"},
         [](Options& o, const char* v, std::string& e) {
             if (WantCount(v, o.frames)) return true;
             e = "--frames wants a count";
             return false;
         }},
        {{"--screenshot", "FILE.png", "write the last frame to FILE.png before exiting"},
         [](Options& o, const char* v, std::string&) {
             o.screenshot = v;
             return true;
         }},
        {{"--size", "WxH", "window size in points, or picture size of a headless run (default 540x960)"},
         [](Options& o, const char* v, std::string& e) {
             int w = 0, h = 0;
             char tail = 0;
             // The %c catches anything after the height: "540x960" converts two fields and passes,
             // "540x960p" converts three and is refused.
             if (std::sscanf(v, "%dx%d%c", &w, &h, &tail) != 2 || w < 16 || h < 16 || w > 8192 || h > 8192) {
                 e = "--size wants WIDTHxHEIGHT, each from 16 to 8192";
                 return false;
             }
             o.width = w;
             o.height = h;
             o.sizeGiven = true;
             return true;
         }},
        {{"--help", nullptr, "print this help and exit"},
         [](Options& o, const char*, std::string&) { return o.help = true; }},
        {{"--version", nullptr, "print the version and exit"},
         [](Options& o, const char*, std::string&) { return o.version = true; }},
    };
    return defs;
}

std::string Synopsis(const OptionInfo& i) { return std::string(i.name) + (i.value ? std::string(" ") + i.value : ""); }

}  // namespace

const std::vector<OptionInfo>& OptionList() {
    static const std::vector<OptionInfo> list = [] {
        std::vector<OptionInfo> out;
        for (const OptionDef& s : Definitions()) out.push_back(s.info);
        return out;
    }();
    return list;
}

const char* Version() { return LOCKBOX_VERSION; }

std::string Usage() {
    std::string line = "usage: lockbox";
    std::string out;
    for (const OptionInfo& i : OptionList()) {
        std::string word = " [" + Synopsis(i) + "]";
        // A word that would take the line past 100 characters starts a new one, indented by the
        // width of "usage: lockbox".
        if (line.size() + word.size() > 100) {
            out += line + "\n";
            line = "              ";
        }
        line += word;
    }
    return out + line + "\n";
}

std::string Help() {
    std::string out = std::string("Lockbox ") + Version() +
                      ", an escape-room puzzle game.\n"
                      "usage: lockbox [OPTION]...\n"
                      "Without options the game opens its window. F11 or Alt+Enter: full screen; Escape: back.\n\n";
    for (const OptionInfo& i : OptionList()) {
        std::string s = "  " + Synopsis(i);
        // The help text starts after 26 characters, or two blanks after a longer synopsis: "  --dt
        // S" has 8 characters and gets 18 blanks, while one of 25 would grow to 27.
        s.resize(std::max<size_t>(s.size() + 2, 26), ' ');
        out += s + i.help + "\n";
    }
    return out;
}

std::optional<Options> ParseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "-h") a = "--help";
        const OptionDef* def = nullptr;
        for (const OptionDef& s : Definitions())
            if (a == s.info.name) def = &s;
        if (!def) {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
        const char* value = nullptr;
        if (def->info.value) {
            if (i + 1 >= argc) {
                error = a + " needs a value (" + def->info.value + ")";
                return std::nullopt;
            }
            // The next argument is taken as it is, even when it looks like an option: "--lang
            // --help" sets the language to "--help".
            value = argv[++i];
        }
        // Options apply from left to right, so a repeated one overwrites the earlier value. A
        // failing apply has filled in the error, and the partly filled o is dropped.
        if (!def->apply(o, value, error)) return std::nullopt;
    }
    return o;
}

}  // namespace app
