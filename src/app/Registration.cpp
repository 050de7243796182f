#include "app/Registration.h"

#include "app/KeyAutomation.h"
#include "engine/Registry.h"
#include "game/GameRegistration.h"
#include "script/ScriptRegistration.h"
#include "shell/ShellRegistration.h"

namespace app {

void RegisterAllComponents() {
    // Lowest layer first: a class names its base by the base's registered name.
    engine::RegisterEngineComponents();
    RegisterScriptComponents();
    RegisterShellComponents();
    RegisterGameComponents();
    RegisterKeyAutomation();
}

}  // namespace app
