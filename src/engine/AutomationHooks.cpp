#include "engine/AutomationHooks.h"

namespace engine::automation {

namespace {
std::map<std::string, ConditionFn>& Conditions() {
    static std::map<std::string, ConditionFn> m;
    return m;
}
std::map<std::string, CommandFn>& Commands() {
    static std::map<std::string, CommandFn> m;
    return m;
}
}  // namespace

void RegisterCondition(const std::string& name, ConditionFn fn) { Conditions()[name] = std::move(fn); }
void RegisterCommand(const std::string& name, CommandFn fn) { Commands()[name] = std::move(fn); }

const ConditionFn* FindCondition(const std::string& name) {
    auto it = Conditions().find(name);
    return it == Conditions().end() ? nullptr : &it->second;
}

const CommandFn* FindCommand(const std::string& name) {
    auto it = Commands().find(name);
    return it == Commands().end() ? nullptr : &it->second;
}

}  // namespace engine::automation
