// A loaded scene: a name and its root objects. The root scene lives for the whole run.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

class Scene {
public:
    explicit Scene(std::string name, int loadIndex) : m_name(std::move(name)), m_loadIndex(loadIndex) {}
    ~Scene();

    const std::string& Name() const { return m_name; }
    int LoadIndex() const { return m_loadIndex; }
    const std::vector<std::unique_ptr<Object>>& Roots() const { return m_roots; }

    // Adds a detached object tree as a root of this scene (it becomes active in the hierarchy and
    // its components awake).
    Object* AddRoot(std::unique_ptr<Object> obj);
    Object* CreateRoot(std::string name);
    // "A/B/C" from a root; nullptr when any step is missing.
    Object* Find(std::string_view path) const;
    bool Unloading() const { return m_unloading; }

private:
    friend class Object;
    friend class World;
    std::unique_ptr<Object> TakeRoot(Object* obj);
    std::string m_name;
    int m_loadIndex;
    bool m_unloading = false;
    std::vector<std::unique_ptr<Object>> m_roots;
};

}  // namespace engine
