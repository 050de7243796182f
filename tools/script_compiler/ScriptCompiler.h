// The story-script compiler: a readable source (one record a line, labels and speakers by name,
// texts inline per language with ruby markup) into the record stream and its string grid.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct ScriptCompileResult {
    bool ok = false;
    std::vector<std::string> errors;  // "FILE:LINE: message"
    std::string words;                // the record stream: little-endian 32-bit words
    std::string grid;                 // the string table: a JSON grid with all 42 language columns
};

// fileName only names the source in error messages.
ScriptCompileResult CompileScriptSource(std::string_view source, const std::string& fileName);

// The language columns of the string grid, in the game's language order ("NL " keeps its blank).
const std::vector<std::string>& ScriptLanguageColumns();
