// Automation for story scripts: "tap-through-script [S]" plays the running script of the script
// test scene to its end as a player would, tapping the window and taking the first choice offered.
#include "script/ScriptAutomation.h"

#include <cstdlib>

#include "engine/AutomationHooks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "script/ScriptTestScene.h"

namespace {

using engine::automation::Driver;
using engine::automation::Step;

Step TapThroughScript(const std::vector<std::string>& args, Driver& driver, std::string& message) {
    float limit = args.empty() ? 300.0f : std::strtof(args[0].c_str(), nullptr);
    engine::World* world = engine::World::Current();
    engine::Object* holder = world ? world->Find("ScriptTest") : nullptr;
    auto* scene = holder ? holder->GetComponent<ScriptTestScene>() : nullptr;
    if (!scene) {
        message = "no ScriptTest scene is running";
        return Step::Error;
    }
    if (scene->m_phase == ScriptTestScene::END_PHASE) return Step::Done;
    if (driver.frames > int(limit * 60)) {
        message = "the script did not end within " + std::to_string(int(limit)) + " s";
        return Step::Failed;
    }
    // A tap every few frames: the first choice when choices are up, else the window.
    if (driver.frames % 6 == 0) {
        engine::Object* choice = world->Find("Script/SelectButton/Choice0");
        engine::Object* touch = world->Find("Script/TouchArea");
        if (choice) driver.Tap(choice);
        else if (touch) driver.Tap(touch);
    }
    return Step::Continue;
}

}  // namespace

void RegisterScriptAutomation() { engine::automation::RegisterCommand("tap-through-script [S]", TapThroughScript); }
