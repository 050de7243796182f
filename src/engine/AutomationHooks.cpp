/*
 * Keeps the words of the automation language in two tables, and turns taps into queued pointer
 * input. Registration reads each word's argument counts out of its usage string, and those counts
 * later decide whether a line is well formed and where the time limit of an "until" line begins.
 * Evaluate looks a condition up, checks its count and only then calls its function, so words have
 * to be registered before a line that uses them runs.
 */
#include "engine/AutomationHooks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace engine::automation {

namespace {
// Built on first use, so registration also works during static initialisation. A map keeps its
// entries in place, so pointers from Find and All stay valid while more words are added.
std::map<std::string, Word>& CommandTable() {
    static std::map<std::string, Word> m;
    return m;
}
std::map<std::string, Word>& ConditionTable() {
    static std::map<std::string, Word> m;
    return m;
}
std::vector<std::string>& ProblemList() {
    static std::vector<std::string> p;
    return p;
}

// Derives the counts from the tokens after the name: "drag X1 Y1 X2 Y2 [S]" gives 4 to 5, "until
// COND [S]" gives at least 1 with no upper limit.
Word MakeWord(const std::string& usage) {
    Word w;
    w.usage = usage;
    std::istringstream in(usage);
    in >> w.name;
    std::string arg;
    while (in >> arg) {
        if (arg == "COND") {
            ++w.minArgs;
            w.maxArgs = -1;
        } else if (arg.front() == '[') {
            // Once COND has set the limit to -1, later tokens must leave it alone, or counting up
            // would turn "no limit" into 0.
            if (w.maxArgs >= 0) ++w.maxArgs;
        } else {
            ++w.minArgs;
            if (w.maxArgs >= 0) ++w.maxArgs;
        }
    }
    return w;
}

void Enter(std::map<std::string, Word>& table, const char* kind, Word w) {
    if (w.name.empty()) return;
    if (table.count(w.name)) {
        ProblemList().push_back(std::string(kind) + " '" + w.name + "' is registered twice");
        Log("automation: " + ProblemList().back());
        return;
    }
    std::string name = w.name;
    table.emplace(name, std::move(w));
}

const Word* Find(const std::map<std::string, Word>& table, const std::string& name) {
    auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

std::vector<const Word*> All(const std::map<std::string, Word>& table) {
    std::vector<const Word*> out;
    for (auto& [k, v] : table) out.push_back(&v);
    return out;
}

// Levenshtein distance in a single row: the fewest insertions, deletions and replacements. "tpa"
// to "tap" costs 2, since a swap counts as two replacements.
size_t EditDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diag = row[0];
        row[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten: it is the diagonal neighbour of the next column.
            size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

bool ParseSeconds(const std::string& s, float& out) {
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    return !s.empty() && !*end;
}
}  // namespace

std::string Word::CheckCount(size_t args) const {
    if (args >= size_t(minArgs) && (maxArgs < 0 || args <= size_t(maxArgs))) return {};
    return "usage: " + usage;
}

void RegisterCommand(const std::string& usage, CommandFn fn) {
    Word w = MakeWord(usage);
    w.command = std::move(fn);
    Enter(CommandTable(), "command", std::move(w));
}

void RegisterCondition(const std::string& usage, ConditionFn fn) {
    Word w = MakeWord(usage);
    w.condition = std::move(fn);
    Enter(ConditionTable(), "condition", std::move(w));
}

const Word* FindCommand(const std::string& name) { return Find(CommandTable(), name); }
const Word* FindCondition(const std::string& name) { return Find(ConditionTable(), name); }
std::vector<const Word*> Commands() { return All(CommandTable()); }
std::vector<const Word*> Conditions() { return All(ConditionTable()); }
const std::vector<std::string>& Problems() { return ProblemList(); }

std::string UnknownWordMessage(const char* kind, const std::string& name, const std::vector<const Word*>& known) {
    std::string msg = std::string("unknown ") + kind + " '" + name + "'";
    const Word* nearest = nullptr;
    size_t best = 0;
    for (const Word* w : known) {
        size_t d = EditDistance(name, w->name);
        // On a tie the earlier entry stays, which is the alphabetically first one for lists from
        // Commands() or Conditions().
        if (!nearest || d < best) {
            nearest = w;
            best = d;
        }
    }
    if (nearest) msg += " (the nearest is '" + nearest->name + "')";
    return msg;
}

std::optional<bool> Evaluate(const std::vector<std::string>& words, std::string& error) {
    if (words.empty()) {
        error = "missing condition";
        return std::nullopt;
    }
    const Word* w = FindCondition(words[0]);
    if (!w) {
        error = UnknownWordMessage("condition", words[0], Conditions());
        return std::nullopt;
    }
    // Condition functions index their arguments unchecked and rely on this test.
    if (std::string bad = w->CheckCount(words.size() - 1); !bad.empty()) {
        error = bad;
        return std::nullopt;
    }
    return w->condition(std::vector<std::string>(words.begin() + 1, words.end()), error);
}

std::vector<std::string> SplitUntil(const std::vector<std::string>& words, float& limit) {
    limit = 10;
    std::vector<std::string> cond = words;
    const Word* w = cond.empty() ? nullptr : FindCondition(cond[0]);
    // A condition that takes a fixed count of words: one word more is the limit.
    float s;
    // With "active A 5" the maximum is 1 and the size 3, so 5 is the limit; in "file save 20" the
    // 20 stays an argument. Parsing into s keeps the default when the last word is no number.
    if (w && w->maxArgs >= 0 && cond.size() == size_t(w->maxArgs) + 2 && ParseSeconds(cond.back(), s)) {
        limit = s;
        cond.pop_back();
    }
    return cond;
}

Vec2 Driver::WorldToPixels(Vec2 world) {
    Renderer* r = GetEngine().GetRenderer();
    return r ? r->WorldToBottomLeftPixel(world) : world;
}

void Driver::TapWorld(Vec2 world) {
    Vec2 px = WorldToPixels(world);
    // Captured by value, because the step runs after this function has returned. The release is a
    // step of its own, so the button stays down for a frame.
    FeedInput([px](Input& in) {
        in.MouseMove(px);
        in.MouseButton(0, true);
    });
    FeedInput([](Input& in) { in.MouseButton(0, false); });
}

void Driver::Tap(Object* obj) {
    if (obj) TapWorld(obj->WorldCenter());
}

}  // namespace engine::automation
