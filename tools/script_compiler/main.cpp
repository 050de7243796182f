// lockbox-scriptc SOURCE WORDS_OUT GRID_OUT: compiles one story-script source; errors name the
// file and line, and nothing is written unless the whole source compiles.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "ScriptCompiler.h"

namespace {
// The data goes to a temporary name and is renamed at the end, so a failed open or write leaves an
// existing output as it was. The inner block is there to close the stream, and so flush it, before
// the rename.
bool WriteFile(const std::string& path, const std::string& data) {
    const std::string tmp = path + ".tmp";
    {
        std::ofstream f(tmp, std::ios::binary | std::ios::trunc);
        if (!f) return false;
        f.write(data.data(), std::streamsize(data.size()));
        if (!f) return false;
    }
    return std::rename(tmp.c_str(), path.c_str()) == 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: lockbox-scriptc SOURCE WORDS_OUT GRID_OUT\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << argv[1] << ": cannot read\n";
        return 1;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    ScriptCompileResult r = CompileScriptSource(ss.str(), argv[1]);
    for (const auto& e : r.errors) std::cerr << e << "\n";
    if (!r.ok) return 1;
    for (const char* path : {argv[2], argv[3]}) {
        // Compares the pointers, not the characters, to tell which output this is. The words go
        // first, and a failure there ends the run before the grid is tried.
        const std::string& data = path == argv[2] ? r.words : r.grid;
        if (!WriteFile(path, data)) {
            std::cerr << path << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
