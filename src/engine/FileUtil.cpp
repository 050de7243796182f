/*
 * Reads a file in 64 KiB pieces and returns either all of its bytes or nothing, not a partial
 * result.
 */
#include "engine/FileUtil.h"

#include <cstdio>

namespace engine {

std::optional<std::string> ReadFileText(const std::string& path, size_t maxBytes) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string out;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        // Checked before appending, so a file of exactly maxBytes still passes.
        if (out.size() + n > maxBytes) {
            std::fclose(f);
            return std::nullopt;
        }
        out.append(buf, n);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    bool err = std::ferror(f);
    std::fclose(f);
    if (err) return std::nullopt;
    return out;
}

}  // namespace engine
