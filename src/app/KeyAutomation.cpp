/*
 * Adds the automation command that turns an SDL key name into a key press on the current engine. A
 * name SDL does not know ends the script as a script error.
 */
#include "app/KeyAutomation.h"

#include <SDL_keyboard.h>

#include "engine/AutomationHooks.h"
#include "engine/Engine.h"

namespace app {

void RegisterKeyAutomation() {
    // The flag lets only the first call add the command to the table.
    static bool done = false;
    if (done) return;
    done = true;
    using engine::automation::Step;
    engine::automation::RegisterCommand(
        "key NAME", [](const std::vector<std::string>& a, engine::automation::Driver&, std::string& msg) -> Step {
            SDL_Keycode code = a.size() == 1 ? SDL_GetKeyFromName(a[0].c_str()) : SDLK_UNKNOWN;
            if (code == SDLK_UNKNOWN) {
                msg = a.size() == 1 ? "key: no key named '" + a[0] + "'" : "key wants one key name";
                return Step::Error;
            }
            // Automation runs in the frame's input step: the game sees the key in this frame.
            if (engine::Engine* e = engine::Engine::Current()) e->GetInput().Key(code, true);
            return Step::Done;
        });
}

}  // namespace app
