/*
 * Scans a packed table of 32-bit words for the first entry whose conditions all pass and returns
 * that entry's result word.
 */
#include "script/ScriptCondition.h"

#include "script/QueScriptParser.h"

int CheckConditionTable(std::string_view bytes, const QueScriptCondFunc& func, void* funcData) {
    const size_t count = bytes.size() / 4;
    size_t at = 0;
    while (at < count) {
        const int32_t k = ScriptWordAt(bytes, at);
        if (k < 0) return -1;  // not a count: the table is broken from here
        // An entry is one count word, three words per condition and one result word: k = 2 takes 8
        // words, while k = 0 takes 2 and matches without calling func.
        const size_t len = 3 * size_t(k) + 2;
        if (len > count - at) return -1;
        bool all = true;
        for (size_t i = 0; i < size_t(k); ++i) {
            QueScriptTypes::ConditonFuncData c;
            c.f = ScriptWordAt(bytes, at + 1 + 3 * i);
            c.c = ScriptWordAt(bytes, at + 2 + 3 * i);
            c.n = ScriptWordAt(bytes, at + 3 + 3 * i);
            if (!func || func(c, funcData) == 0) {
                all = false;
                break;
            }
        }
        if (all) return ScriptWordAt(bytes, at + 1 + 3 * size_t(k));
        at += len;
    }
    return -1;
}
