// Any text as a string table: parsing, column queries and building the global lists must hold.
#include <string_view>

#include "engine/Log.h"
#include "state/GlobalData.h"
#include "state/QueJsonString.h"

// Reads the input as a table, checks that each key's column is as long as the identifier column,
// then builds the global lists and looks up each identifier they hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression turns the log echo off once, on the first input.
    static bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    engine::ClearLog();
    auto f = QueJsonFile::FromText(std::string_view(reinterpret_cast<const char*>(data), size));
    if (auto keys = f->GetKeyArray()) {
        for (const std::string& k : *keys) {
            auto column = f->GetDataArray(k);
            auto ids = f->GetIdArray();
            if (!column || !ids || column->size() != ids->size()) __builtin_trap();
        }
    }
    f->GetDataOne("EN", "ST_HELP001");
    GlobalData::BuildStringLists(*f, "JA");
    // std::get throws if an identifier has another type, so these loops also check that this list
    // holds strings and the help list ints.
    for (const auto& entry : GlobalData::StringList()) GlobalData::GetStringData(std::get<std::string>(entry.id));
    for (const auto& entry : GlobalData::HelpStringList()) GlobalData::GetHelpStringData(std::get<int>(entry.id));
    return 0;
}
