/*
 * Loads scenes from JSON files into the world and unloads them. An asynchronous load reads and
 * parses on a worker; its completion step stores the nested templates, builds the objects and only
 * then touches the world. LoadRootScene takes the same steps within the call. m_loading rises when
 * an asynchronous load starts and falls in its completion, failed or not.
 */
#include "engine/SceneManager.h"

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/SceneData.h"
#include "engine/TemplateStore.h"
#include "engine/World.h"

namespace engine {

namespace {
class SceneOp : public AsyncOp {
public:
    explicit SceneOp(const std::string& name) { m_address = name; }
    using AsyncOp::m_address;
};

// The name becomes part of a file path; without '/' and '.' it cannot point outside the scenes
// folder. The cast is needed because isalnum is undefined for negative char values.
bool ValidSceneName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!(isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}
}  // namespace

std::string SceneManager::ScenePath(const std::string& name) const {
    return m_assets.AssetDir() + "scenes/" + name + ".json";
}

std::shared_ptr<AsyncOp> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOp>(name);
    struct Result {
        bool ok = false;
        std::shared_ptr<nlohmann::json> doc;
        TemplateStore::Docs nested;
        std::string error;
    };
    auto res = std::make_shared<Result>();
    std::set<std::string> known;  // templates already parsed need no reading
    // A bad name leaves the path empty, which the worker step turns into an error, so this failure
    // arrives through the operation like the others.
    std::string path = ValidSceneName(name) ? ScenePath(name) : "";
    TemplateStore& store = m_assets.Templates();
    ++m_loading;
    m_assets.RunOnWorker(
        [res, path, name, &store, known] {
            if (path.empty()) {
                res->error = "no scene named '" + name + "'";
                return;
            }
            res->ok = store.ReadTree(path, "scene '" + name + "'", res->doc, res->nested, res->error, known);
        },
        [this, op, res, name, path, &store] {
            --m_loading;
            if (!res->ok) return op->Finish(LoadStatus::Failed, res->error);
            // Must come before BuildDocument, whose lookup takes the templates from the store.
            store.Store(res->nested);
            BuildResult r = BuildDocument(*res->doc, path, [&store](const std::string& a) { return store.Get(a); });
            if (!r.Ok()) return op->Finish(LoadStatus::Failed, r.ErrorText());
            // Created only after a build without errors, so a failed load leaves no empty scene
            // behind.
            Scene* scene = m_world.CreateScene(name);
            for (auto& root : r.roots) scene->AddRoot(std::move(root));
            op->Finish(LoadStatus::Succeeded);
        });
    return op;
}

std::shared_ptr<AsyncOp> SceneManager::UnloadSceneAsync(const std::string& name) {
    auto op = std::make_shared<SceneOp>(name);
    Scene* scene = m_world.FindScene(name);
    if (scene && scene != m_world.RootScene()) m_world.UnloadScene(scene);
    // Decided now, as the scene may be gone when the completion runs. The root scene counts as not
    // found and is left loaded.
    bool found = scene && scene != m_world.RootScene();
    // There is no work to do; the queue only serves to finish the operation in a later frame.
    m_assets.RunOnWorker(nullptr, [op, found, name] {
        if (found) op->Finish(LoadStatus::Succeeded);
        else op->Finish(LoadStatus::Failed, "unload: no scene named '" + name + "' is loaded");
    });
    return op;
}

bool SceneManager::LoadRootScene(const std::string& name) {
    std::shared_ptr<nlohmann::json> doc;
    TemplateStore::Docs nested;
    std::string error;
    TemplateStore& store = m_assets.Templates();
    if (!ValidSceneName(name)) {
        Log("no scene named '" + name + "'");
        return false;
    }
    if (!store.ReadTree(ScenePath(name), "scene '" + name + "'", doc, nested, error, {})) {
        Log(error);
        return false;
    }
    store.Store(nested);
    BuildResult r = BuildDocument(*doc, ScenePath(name), [&store](const std::string& a) { return store.Get(a); });
    if (!r.Ok()) {
        Log(r.ErrorText());
        return false;
    }
    Scene* scene = m_world.CreateScene(name);
    for (auto& root : r.roots) scene->AddRoot(std::move(root));
    return true;
}

}  // namespace engine
