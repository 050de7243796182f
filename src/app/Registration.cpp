#include "app/Registration.h"

#include "engine/Registry.h"
#include "game/GameRegistration.h"
#include "game/ItemRegistration.h"
#include "game/MemoRegistration.h"
#include "net/NetRegistration.h"
#include "net/ads/AdClass.h"
#include "script/QueScript.h"
#include "shell/ScreenRegistration.h"
#include "shell/ShellRegistration.h"

namespace app {

void RegisterAllComponents() {
    engine::RegisterEngineComponents();
    RegisterScriptComponents();
    RegisterShellComponents();
    RegisterMemoComponents();
    RegisterScreenComponents();
    RegisterGameComponents();
    RegisterItemComponents();
    RegisterNetComponents();
    // The root controller's ad orchestrator is the network layer's (the shell knows only its port).
    SetAdFactory([] { return std::make_unique<AdClass>(); });
}

}  // namespace app
