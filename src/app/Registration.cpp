#include "app/Registration.h"

#include "engine/Registry.h"
#include "script/QueScript.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterScriptComponents();
}

}  // namespace app
