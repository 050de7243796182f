// Reading a script asset: little-endian 32-bit words into records and background/character loads.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "script/QueScriptTypes.h"

// A background or character that the script asks to be loaded, in the order the words name them.
struct ScriptLoadRequest {
    enum Kind { BG, CHARA } kind;
    int32_t id;
};

struct ParsedScript {
    std::vector<QueScriptTypes::AdvData> records;
    std::vector<ScriptLoadRequest> loads;
};

// Word i of the asset, least significant byte first, read as a signed value.
int32_t ScriptWordAt(std::string_view bytes, size_t i);
// Walks the words from word 0. A record that runs past the end is dropped and ends the walk;
// an unknown kind word is skipped on its own; 1 to 3 trailing bytes are ignored.
ParsedScript ParseScriptAsset(std::string_view bytes);
