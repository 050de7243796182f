#include "app/Registration.h"

#include "engine/Registry.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
}

}  // namespace app
