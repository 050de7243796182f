// Scene objects: a named hierarchy with active flags, sibling order, transform and rectangle.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Component;
class Scene;

class Object {
public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    // "Canvas/Window/WindowText": names from the scene root down to this object.
    std::string Path() const;

    // --- activation ---
    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    // --- hierarchy ---
    Object* Parent() const { return m_parent; }
    Scene* GetScene() const { return m_scene; }
    size_t ChildCount() const { return m_children.size(); }
    Object* Child(size_t i) const { return i < m_children.size() ? m_children[i].get() : nullptr; }
    const std::vector<std::unique_ptr<Object>>& Children() const { return m_children; }
    // Adds a new child at the end (drawn last, on top).
    Object* AddChild(std::string name);
    // Moves this object under another parent (nullptr: a root object of its scene), at the end.
    void SetParent(Object* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(int(1 << 30)); }
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsDescendantOf(const Object* ancestor) const;

    // Direct path below this object: "Window/WindowText". Inactive objects are found too.
    Object* Find(std::string_view path) const;
    // First object of this name anywhere below (depth first).
    Object* FindDeep(std::string_view name) const;

    // Flags the object for destruction at the end of the frame; it stops updating at once.
    void Destroy();
    bool IsDestroyed() const { return m_destroyed; }

    // --- components ---
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    void AttachComponent(std::unique_ptr<Component> c);
    template <class T>
    T* GetComponent() const {
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto& ch : m_children) {
            if (!includeInactive && !ch->m_activeSelf) continue;
            if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->m_parent)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // --- transform and rectangle (design units, y up) ---
    // The position of this object's pivot in its parent's space, whose origin is the parent's pivot.
    Vec2 LocalPosition() const { return m_position; }
    void SetLocalPosition(Vec2 p) { m_position = p; }
    float LocalRotation() const { return m_rotation; }  // degrees, counter-clockwise
    void SetLocalRotation(float degrees) { m_rotation = degrees; }
    Vec2 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec2 s) { m_scale = s; }
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 s) { m_size = s; }
    Vec2 Pivot() const { return m_pivot; }  // 0..1 within the rectangle
    void SetPivot(Vec2 p) { m_pivot = p; }
    // The rectangle in local space (pivot at the origin).
    Rect LocalRect() const { return {-m_pivot.x * m_size.x, -m_pivot.y * m_size.y, m_size.x, m_size.y}; }
    Affine LocalTransform() const { return Affine::TRS(m_position, m_rotation, m_scale); }
    // Local space to world space (world origin = centre of the design area).
    Affine WorldTransform() const;
    Vec2 WorldPosition() const { return WorldTransform().Apply({0, 0}); }
    void SetWorldPosition(Vec2 p);
    // Centre of the rectangle in world space.
    Vec2 WorldCenter() const;
    bool ContainsWorldPoint(Vec2 world) const;

    // Root objects of all loaded scenes are drawn in ascending order (ties: scene load order).
    int SortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }

private:
    friend class Scene;
    friend class World;
    friend struct ObjectAccess;
    void AttachTo(Object* parent, Scene* scene);
    void UpdateActiveInHierarchy();
    void EndLives();
    void SetSceneRecursive(Scene* scene);

    std::string m_name;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // true only once in a scene and all parents are active
    bool m_destroyed = false;
    Object* m_parent = nullptr;
    Scene* m_scene = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec2 m_position{0, 0};
    float m_rotation = 0;
    Vec2 m_scale{1, 1};
    Vec2 m_size{100, 100};
    Vec2 m_pivot{0.5f, 0.5f};
    int m_sortOrder = 0;
};

// Raw access for the scene builder and cloning, which assemble detached trees.
struct ObjectAccess {
    static void SetActiveSelf(Object& o, bool a) { o.m_activeSelf = a; }
    static void CopyTransform(Object& d, const Object& s) {
        d.m_activeSelf = s.m_activeSelf;
        d.m_position = s.m_position;
        d.m_rotation = s.m_rotation;
        d.m_scale = s.m_scale;
        d.m_size = s.m_size;
        d.m_pivot = s.m_pivot;
        d.m_sortOrder = s.m_sortOrder;
    }
    // Appends a detached child; activation happens when the tree joins a scene.
    static void Adopt(Object& parent, std::unique_ptr<Object> child) {
        child->m_parent = &parent;
        parent.m_children.push_back(std::move(child));
    }
};

}  // namespace engine
