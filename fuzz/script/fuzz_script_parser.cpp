// Fuzz target: any bytes as a script asset, a condition table and a script string grid.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "script/QueScriptParser.h"
#include "script/ScriptCondition.h"
#include "script/ScriptStringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ParsedScript p = ParseScriptAsset(bytes);
    // Every record stands for at least one word; every choice and argument for one more.
    size_t words = 0;
    for (const auto& r : p.records) {
        words += 1;
        if (auto* t = std::get_if<QueScriptTypes::QueScriptText>(&r); t && t->q) words += 2 * t->q->size();
        if (auto* f = std::get_if<QueScriptTypes::QueScriptFunction>(&r)) words += f->argArray.size();
    }
    if (words > size / 4) __builtin_trap();
    CheckConditionTable(
        bytes, [](const QueScriptTypes::ConditonFuncData& c, void*) { return c.f & 1; }, nullptr);
    auto table = ScriptGridStringTable::FromText(bytes, "EN");
    for (const auto& id : table->GetIdArray()) table->GetStringData(id);
    return 0;
}
