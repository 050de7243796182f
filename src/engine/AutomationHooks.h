// The words of the automation language: one table of commands ("tap PATH") and one of conditions
// ("active PATH"), each entry with its usage, its word count and its function. The engine enters
// its own words (AutomationWords.cpp); later layers add theirs ("flag N", "select ITEM") without
// the engine knowing the game. docs/engine.md lists the same words (a test compares the two).
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Engine;
class Input;
class Object;

namespace automation {

// What a command can do to the game: the same input a player gives.
class Driver {
public:
    virtual ~Driver() = default;
    virtual Engine& GetEngine() = 0;
    // Input for the frames to come, one step a frame, after what is already queued.
    virtual void FeedInput(std::function<void(Input&)> step) = 0;

    // Pointer down now and up in the next frame, at the centre of the object or a world point.
    void Tap(Object* obj);
    void TapWorld(Vec2 world);
    // A world point in the pointer's coordinates (output pixels, bottom-left origin).
    Vec2 WorldToPixels(Vec2 world);

    // Kept for the running command between its frames.
    int state = 0;
    int frames = 0;             // frames the running command has taken so far
    float startTime = 0;        // the frame time at which it started
    double startWall = 0;       // and the wall-clock seconds (steady clock) then
    size_t framesReported = 0;  // frames that "frametimes" has already reported, over the whole run
};

enum class Step { Done, Continue, Failed, Error };

// Seconds of the steady clock, for waits that must also give real time to the workers.
inline double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A condition: true/false, or nothing with an error message for a malformed line.
using ConditionFn = std::function<std::optional<bool>(const std::vector<std::string>& args, std::string& error)>;
// A command: called every frame until it answers something other than Continue.
using CommandFn = std::function<Step(const std::vector<std::string>& args, Driver& driver, std::string& message)>;

// One entry of a table. The usage is the word and its arguments as docs/engine.md writes them:
// "[S]" is optional, "COND" a whole condition of one or more words. The counts come from it.
struct Word {
    std::string name;
    std::string usage;
    int minArgs = 0;
    int maxArgs = 0;  // -1: no limit
    CommandFn command;
    ConditionFn condition;
    // "usage: drag X1 Y1 X2 Y2 [S]" when the count of arguments does not fit, else empty.
    std::string CheckCount(size_t args) const;
};

// Enter a word by its usage ("select ITEM"). A name given twice is reported in Problems() and
// the first entry stays.
void RegisterCommand(const std::string& usage, CommandFn fn);
void RegisterCondition(const std::string& usage, ConditionFn fn);
const Word* FindCommand(const std::string& name);
const Word* FindCondition(const std::string& name);
// Every entry, by name.
std::vector<const Word*> Commands();
std::vector<const Word*> Conditions();
const std::vector<std::string>& Problems();
// "unknown command 'tpa' (the nearest is 'tap')": the known name closest in spelling.
std::string UnknownWordMessage(const char* kind, const std::string& name, const std::vector<const Word*>& known);

// Evaluates "NAME ARGS..." through the condition table.
std::optional<bool> Evaluate(const std::vector<std::string>& words, std::string& error);
// Splits the words after "until" into the condition and its time limit: a number after a
// complete condition is the limit in seconds (default 10).
std::vector<std::string> SplitUntil(const std::vector<std::string>& words, float& limit);

// Enters the engine's own words (once; later calls do nothing).
void RegisterEngineWords();

}  // namespace automation
}  // namespace engine
