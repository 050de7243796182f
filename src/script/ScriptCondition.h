// Walking a condition table: entries of k conditions (selector, comparison, operand) and a result.
#pragma once

#include <string_view>

#include "script/QueScriptTypes.h"

// The result word of the first entry whose conditions all hold (nonzero from func), or -1 when
// none does, the table is empty, an entry runs past the end or has a negative count.
int CheckConditionTable(std::string_view bytes, const QueScriptCondFunc& func, void* funcData);
