#include "app/Registration.h"

#include "engine/Registry.h"
#include "script/QueScript.h"
#include "shell/ScreenRegistration.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterScriptComponents();
    RegisterScreenComponents();
}

}  // namespace app
