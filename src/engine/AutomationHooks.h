// Extension point of the automation language: later layers add conditions ("flag N", "view N")
// and commands ("select ITEM") without the engine knowing the game.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

namespace automation {

// What a command can do to the game: the same input a player gives.
class Driver {
public:
    virtual ~Driver() = default;
    // Pointer down now and up in the next frame, at the centre of the object or a world point.
    virtual void Tap(Object* obj) = 0;
    virtual void TapWorld(Vec2 world) = 0;
    // A scratch value kept for the running command between its frames.
    int state = 0;
    int frames = 0;  // frames the running command has taken so far
};

enum class Step { Done, Continue, Failed, Error };

// A condition: true/false, or nothing with an error message for a malformed line.
using ConditionFn = std::function<std::optional<bool>(const std::vector<std::string>& args, std::string& error)>;
// A command: called every frame until it answers something other than Continue.
using CommandFn = std::function<Step(const std::vector<std::string>& args, Driver& driver, std::string& message)>;

void RegisterCondition(const std::string& name, ConditionFn fn);
void RegisterCommand(const std::string& name, CommandFn fn);
const ConditionFn* FindCondition(const std::string& name);
const CommandFn* FindCommand(const std::string& name);

}  // namespace automation
}  // namespace engine
