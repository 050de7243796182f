#include "game/MemoRegistration.h"

#include "engine/AutomationHooks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/Memo.h"
#include "game/MemoEvent.h"
#include "game/MemoTestScene.h"
#include "shell/MainSceneClass.h"

namespace {
// "nextscene NAME": the root controller switches to that scene, as a scene controller's
// NextScene would (the memo test scene has no way in from the title).
engine::automation::Step NextSceneCommand(const std::vector<std::string>& args, engine::automation::Driver&,
                                          std::string& message) {
    if (args.size() != 1) {
        message = "nextscene wants one scene name";
        return engine::automation::Step::Error;
    }
    engine::World* w = engine::World::Current();
    engine::Object* cam = w ? w->FindIncludingInactive("MainSceneCamera") : nullptr;
    MainSceneClass* root = cam ? cam->GetComponent<MainSceneClass>() : nullptr;
    if (!root) {
        message = "nextscene: no root controller (start from the scene Main)";
        return engine::automation::Step::Error;
    }
    root->NextScene(args[0]);
    return engine::automation::Step::Done;
}
}  // namespace

void RegisterMemoComponents() {
    RegisterMemoEvent();
    RegisterMemo();
    RegisterMemoTestScene();
    engine::automation::RegisterCommand("nextscene", NextSceneCommand);
}
