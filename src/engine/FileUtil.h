// Whole-file reads for the loaders.
#pragma once

#include <optional>
#include <string>

namespace engine {

// The file's bytes; nothing when it cannot be opened or is larger than maxBytes.
std::optional<std::string> ReadFileText(const std::string& path, size_t maxBytes = 64u << 20);

}  // namespace engine
