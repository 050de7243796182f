// Scenes by name (assets/scenes/NAME.json): the root scene first, then additional scenes loaded
// and unloaded asynchronously beside it.
#pragma once

#include <memory>
#include <string>

#include "engine/Assets.h"

namespace engine {

class Assets;
class World;

class SceneManager {
public:
    SceneManager(World& world, Assets& assets) : m_world(world), m_assets(assets) {}

    std::string ScenePath(const std::string& name) const;
    // Loads a scene beside those loaded; completes in a later frame. A scene file with any error
    // loads nothing and fails with the messages.
    std::shared_ptr<AsyncOp> LoadSceneAsync(const std::string& name);
    // Destroys the scene's objects at the frame's safe point; completes in a later frame.
    std::shared_ptr<AsyncOp> UnloadSceneAsync(const std::string& name);
    // Loads the root scene at once (start-up, tests): false with the messages logged on error.
    bool LoadRootScene(const std::string& name);
    // Scene loads started and not yet completed.
    int Loading() const { return m_loading; }

private:
    World& m_world;
    Assets& m_assets;
    int m_loading = 0;
};

}  // namespace engine
