#include "app/Registration.h"

#include "app/KeyAutomation.h"
#include "engine/Registry.h"
#include "game/GameRegistration.h"
#include "net/NetRegistration.h"
#include "net/ads/AdClass.h"
#include "script/ScriptRegistration.h"
#include "shell/AdClassStandIn.h"
#include "shell/ShellRegistration.h"

namespace app {

void RegisterAllComponents() {
    // Lowest layer first: a class names its base by the base's registered name.
    engine::RegisterEngineComponents();
    RegisterScriptComponents();
    RegisterShellComponents();
    RegisterGameComponents();
    RegisterNetComponents();
    RegisterKeyAutomation();
    // The root controller's ad orchestrator is the network layer's (the shell knows only its port).
    SetAdFactory([] { return std::make_unique<AdClass>(); });
}

}  // namespace app
