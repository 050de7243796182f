// The loaded scenes and the object lifecycle: Start, Update, LateUpdate and deferred destruction.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Object;
class Scene;

class World {
public:
    World();
    ~World();
    static World* Current();

    // The first scene created is the root scene.
    Scene* CreateScene(const std::string& name);
    Scene* RootScene() const { return m_scenes.empty() ? nullptr : m_scenes.front().get(); }
    Scene* FindScene(std::string_view name) const;
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return m_scenes; }
    // The most recently loaded scene other than the root (where templates go by default).
    Scene* ActiveScene() const;
    // Destroys every object of the scene at the next safe point and drops the scene.
    void UnloadScene(Scene* scene);

    // Across all loaded scenes: an active object by name, or by path from a root ("A/B").
    Object* Find(std::string_view nameOrPath) const;
    Object* FindIncludingInactive(std::string_view nameOrPath) const;

    // Frame phases.
    void RunStart();
    void RunUpdate(float dt);
    void RunLateUpdate(float dt);
    // The safe point: objects flagged by Destroy are removed, OnDestroy children first.
    void FlushDestroyed();

    // Visits every active object in draw order (root objects by sort order, then hierarchy).
    // 'enter' returns false to skip the object's subtree; 'leave' runs after the subtree.
    void VisitDrawOrder(const std::function<bool(Object&)>& enter, const std::function<void(Object&)>& leave) const;

    // Called for every object just before it is deleted (the event system forgets presses).
    std::function<void(const Object*)> m_onObjectGone;

    // Internal: objects report destruction here.
    void QueueDestroy(Object* obj);

private:
    void TearDown(Object& obj);
    void CollectActive(std::vector<Component*>& out) const;
    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::vector<Object*> m_destroyQueue;
    std::vector<Scene*> m_unloadQueue;
    std::vector<Component*> m_scratch;
    int m_nextLoadIndex = 0;
};

}  // namespace engine
