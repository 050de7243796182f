#include "app/Registration.h"

#include "engine/Registry.h"
#include "shell/ShellRegistration.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterShellComponents();
}

}  // namespace app
