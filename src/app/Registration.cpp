#include "app/Registration.h"

#include "engine/Registry.h"
#include "shell/ScreenRegistration.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterScreenComponents();
}

}  // namespace app
