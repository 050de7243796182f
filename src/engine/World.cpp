/*
 * Owns the loaded scenes and drives their components through the frame phases. Each phase gathers
 * the active, enabled components into a list and then calls them, so callbacks may change the
 * hierarchy meanwhile. Destruction is deferred: objects and scenes are only queued, and
 * FlushDestroyed tears them down and frees them. That call must therefore stay outside the phases,
 * whose lists hold raw component pointers.
 */
#include "engine/World.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Scene.h"

namespace engine {

namespace {
World* g_current = nullptr;

// Parents come before their children, and an inactive object cuts off its whole subtree.
void CollectObject(const Object& obj, std::vector<Component*>& out) {
    if (!obj.ActiveInHierarchy()) return;
    for (auto& c : obj.Components())
        if (c->Enabled()) out.push_back(c.get());
    for (auto& ch : obj.Children()) CollectObject(*ch, out);
}

void VisitObject(Object& obj, const std::function<bool(Object&)>& enter, const std::function<void(Object&)>& leave) {
    if (!obj.ActiveInHierarchy()) return;
    if (!enter(obj)) return;
    for (auto& ch : obj.Children()) VisitObject(*ch, enter, leave);
    if (leave) leave(obj);
}
}  // namespace

// OnDisable and OnDestroy for a subtree, children before parents.
void World::TearDown(Object& obj) {
    for (auto& ch : obj.Children()) TearDown(*ch);
    for (auto& c : obj.Components()) {
        if (c->m_enabledCalled) {
            // Cleared before the call, so that the flag already reads as disabled inside
            // OnDisable.
            c->m_enabledCalled = false;
            c->OnDisable();
        }
        // Work the component started is cancelled before it hears of its end.
        c->m_life.p.reset();
        if (c->m_awoken) c->OnDestroy();
    }
    if (m_onObjectGone) m_onObjectGone(&obj);
}

World::World() { g_current = this; }

World::~World() {
    // Scenes go last-loaded first, the root scene last; everything gets its OnDestroy.
    for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it)
        for (auto& r : (*it)->Roots()) TearDown(*r);
    // Freed only after every teardown, so an OnDestroy can still reach objects of other scenes.
    m_scenes.clear();
    // A World created later may have taken over as current, and must stay so.
    if (g_current == this) g_current = nullptr;
}

World* World::Current() { return g_current; }

Scene* World::CreateScene(const std::string& name) {
    m_scenes.push_back(std::make_unique<Scene>(name, m_nextLoadIndex++));
    return m_scenes.back().get();
}

Scene* World::FindScene(std::string_view name) const {
    // Passing over unloading scenes lets a new scene of the same name be found while the old one
    // awaits the flush.
    for (auto& s : m_scenes)
        if (s->Name() == name && !s->Unloading()) return s.get();
    return nullptr;
}

// Falls back to the root scene when no other is loaded.
Scene* World::ActiveScene() const {
    for (auto it = m_scenes.rbegin(); it != m_scenes.rend(); ++it)
        if (!(*it)->Unloading()) return it->get();
    return nullptr;
}

void World::UnloadScene(Scene* scene) {
    // The root scene cannot be unloaded, and a repeated request is ignored, so a scene is queued
    // once.
    if (!scene || scene->m_unloading || scene == RootScene()) return;
    scene->m_unloading = true;
    for (auto& r : scene->Roots()) r->Destroy();
    m_unloadQueue.push_back(scene);
}

Object* World::Find(std::string_view nameOrPath) const {
    Object* o = FindIncludingInactive(nameOrPath);
    return o && o->ActiveInHierarchy() ? o : nullptr;
}

// Scenes are searched in load order and the first match wins. For a plain name, a root is compared
// before its descendants, and a root's whole subtree before the next root.
Object* World::FindIncludingInactive(std::string_view nameOrPath) const {
    bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (auto& s : m_scenes) {
        if (s->Unloading()) continue;
        if (isPath) {
            if (Object* o = s->Find(nameOrPath)) return o;
            continue;
        }
        for (auto& r : s->Roots()) {
            if (r->IsDestroyed()) continue;
            if (r->Name() == nameOrPath) return r.get();
            if (Object* o = r->FindDeep(nameOrPath)) return o;
        }
    }
    return nullptr;
}

void World::CollectActive(std::vector<Component*>& out) const {
    out.clear();
    for (auto& s : m_scenes)
        for (auto& r : s->Roots()) CollectObject(*r, out);
}

void World::RunStart() {
    CollectActive(m_scratch);
    auto list = m_scratch;  // Start may create or activate objects: they start next frame
    for (Component* c : list) {
        // Tested again at the moment of the call, since an earlier Start in this pass may have
        // disabled this component or its object.
        if (c->m_started || !c->IsActiveAndEnabled()) continue;
        c->m_started = true;
        c->Start();
    }
}

void World::RunUpdate(float dt) {
    CollectActive(m_scratch);
    auto list = m_scratch;
    // A component that has not had its Start is passed over, so RunStart has to come earlier in
    // the frame for new components to update in that frame.
    for (Component* c : list)
        if (c->m_started && c->IsActiveAndEnabled()) c->Update(dt);
}

void World::RunLateUpdate(float dt) {
    CollectActive(m_scratch);
    auto list = m_scratch;
    for (Component* c : list)
        if (c->m_started && c->IsActiveAndEnabled()) c->LateUpdate(dt);
}

void World::QueueDestroy(Object* obj) { m_destroyQueue.push_back(obj); }

void World::FlushDestroyed() {
    // OnDestroy may destroy further objects. They land in the emptied queue and are handled by
    // another round, within the same flush.
    while (!m_destroyQueue.empty()) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (Object* obj : queue) {
            // A child flagged with its ancestor goes with the ancestor.
            bool ancestorQueued = false;
            for (Object* p = obj->Parent(); p; p = p->Parent())
                if (p->IsDestroyed()) {
                    ancestorQueued = true;
                    break;
                }
            if (ancestorQueued) continue;
            TearDown(*obj);
            if (Object* parent = obj->Parent()) {
                // The parent owns its children through this list, so erasing the entry deletes the
                // object and its subtree.
                auto& sib = const_cast<std::vector<std::unique_ptr<Object>>&>(parent->Children());
                auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == obj; });
                if (it != sib.end()) sib.erase(it);
            } else if (Scene* s = obj->GetScene()) {
                s->TakeRoot(obj).reset();
            }
        }
    }
    // Scenes go last, because removing a root object above still needs its scene.
    for (Scene* s : m_unloadQueue) {
        auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](auto& p) { return p.get() == s; });
        if (it != m_scenes.end()) m_scenes.erase(it);
    }
    m_unloadQueue.clear();
}

void World::VisitDrawOrder(const std::function<bool(Object&)>& enter, const std::function<void(Object&)>& leave) const {
    std::vector<Object*> roots;
    for (auto& s : m_scenes)
        for (auto& r : s->Roots()) roots.push_back(r.get());
    // Stable, so equal orders keep load order: roots with orders 0 and 5 in the first scene and 0
    // in the second are drawn as first 0, second 0, then 5.
    std::stable_sort(roots.begin(), roots.end(), [](Object* a, Object* b) { return a->SortOrder() < b->SortOrder(); });
    for (Object* r : roots) VisitObject(*r, enter, leave);
}

}  // namespace engine
