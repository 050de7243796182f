/*
 * Keeps the root objects a scene owns: they enter through AddRoot, are looked up by path with
 * Find, and leave, ownership included, through TakeRoot.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/Object.h"

namespace engine {

Scene::~Scene() = default;

Object* Scene::AddRoot(std::unique_ptr<Object> obj) {
    Object* raw = obj.get();
    raw->AttachTo(nullptr, this);
    m_roots.push_back(std::move(obj));
    // Comes last, so that whatever wakes here already finds its object among the scene's roots.
    raw->UpdateActiveInHierarchy();
    return raw;
}

Object* Scene::CreateRoot(std::string name) { return AddRoot(std::make_unique<Object>(std::move(name))); }

// Roots may share a name: when the rest of the path is missing under one, the next is tried.
Object* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (auto& r : m_roots) {
        if (r->Name() != first || r->IsDestroyed()) continue;
        if (slash == std::string_view::npos) return r.get();
        if (Object* o = r->Find(path.substr(slash + 1))) return o;
    }
    return nullptr;
}

std::unique_ptr<Object> Scene::TakeRoot(Object* obj) {
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& p) { return p.get() == obj; });
    if (it == m_roots.end()) return nullptr;
    auto out = std::move(*it);
    m_roots.erase(it);
    return out;
}

}  // namespace engine
