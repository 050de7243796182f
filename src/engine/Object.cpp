/*
 * Maintains the object tree and its lifecycle callbacks. Parents own their children and
 * components, scenes own the roots, and m_parent and m_scene are plain back pointers. Changes that
 * can affect activity end in UpdateActiveInHierarchy, which recomputes the flag, calls Awake,
 * OnEnable and OnDisable, and descends into children whose flag no longer fits. Destroy only marks
 * and queues an object, so it stays in the tree for a while and the searches skip it.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/World.h"

namespace engine {

Object::Object(std::string name) : m_name(std::move(name)) {}

// Plain teardown; lifecycle callbacks are the world's job (FlushDestroyed).
Object::~Object() = default;

// Includes the root's own name, whereas Find starts below the object it is called on: for
// "root/a/b", root finds "a/b".
std::string Object::Path() const {
    std::string p = m_name;
    for (const Object* o = m_parent; o; o = o->m_parent) p = o->m_name + "/" + p;
    return p;
}

void Object::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    UpdateActiveInHierarchy();
}

void Object::UpdateActiveInHierarchy() {
    // A child follows its parent's flag; an object without a parent can be active only in a scene.
    bool now = m_activeSelf && !m_destroyed && (m_parent ? m_parent->m_activeInHierarchy : m_scene != nullptr);
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        // Callbacks may add components or children: walk snapshots.
        std::vector<Component*> comps;
        for (auto& c : m_components) comps.push_back(c.get());
        for (Component* c : comps) {
            if (now) {
                if (!c->m_awoken) {
                    // Set before the call, so a re-entrant update cannot run Awake twice. Awake
                    // runs even for a disabled component.
                    c->m_awoken = true;
                    c->Awake();
                }
                // Reads the member again, not now, because Awake may have deactivated the object.
                if (c->m_enabled && !c->m_enabledCalled && m_activeInHierarchy) {
                    c->m_enabledCalled = true;
                    c->OnEnable();
                }
            } else if (c->m_enabledCalled) {
                // OnDisable is called only to match an earlier OnEnable.
                c->m_enabledCalled = false;
                c->OnDisable();
            }
        }
    }
    std::vector<Object*> kids;
    for (auto& ch : m_children) kids.push_back(ch.get());
    // Runs even if this object's own flag did not change. The parent test passes over a child that
    // a callback has moved elsewhere.
    for (Object* ch : kids)
        if (ch->m_parent == this &&
            ch->m_activeInHierarchy != (ch->m_activeSelf && m_activeInHierarchy && !ch->m_destroyed))
            ch->UpdateActiveInHierarchy();
}

Object* Object::AddChild(std::string name) {
    auto child = std::make_unique<Object>(std::move(name));
    Object* raw = child.get();
    child->m_parent = this;
    child->m_scene = m_scene;
    m_children.push_back(std::move(child));
    // Needs the parent and scene set above. The child has no components yet, so this only sets its
    // flag.
    raw->UpdateActiveInHierarchy();
    return raw;
}

void Object::SetSceneRecursive(Scene* scene) {
    m_scene = scene;
    for (auto& ch : m_children) ch->SetSceneRecursive(scene);
}

void Object::SetParent(Object* parent) {
    // Moving an object under itself or a descendant would close a loop in the tree, so it is
    // refused.
    if (parent == m_parent || parent == this || (parent && parent->IsDescendantOf(this))) return;
    std::unique_ptr<Object> self;
    if (m_parent) {
        auto& sib = m_parent->m_children;
        auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
        if (it == sib.end()) return;
        // self owns the object between the two lists; without it the erase would delete the
        // object.
        self = std::move(*it);
        sib.erase(it);
    } else if (m_scene) {
        self = m_scene->TakeRoot(this);
    }
    if (!self) return;  // a detached object is owned by whoever made it
    if (parent) {
        m_parent = parent;
        SetSceneRecursive(parent->m_scene);
        parent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene->m_roots.push_back(std::move(self));
    }
    // Runs once the object is in its new place, so callbacks see the new parent and scene.
    UpdateActiveInHierarchy();
}

int Object::SiblingIndex() const {
    const auto& sib = m_parent ? m_parent->m_children : (m_scene ? m_scene->m_roots : m_children);
    for (size_t i = 0; i < sib.size(); ++i)
        if (sib[i].get() == this) return int(i);
    return 0;
}

void Object::SetSiblingIndex(int index) {
    auto* sib = m_parent ? &m_parent->m_children : (m_scene ? &m_scene->m_roots : nullptr);
    if (!sib) return;
    auto it = std::find_if(sib->begin(), sib->end(), [&](auto& p) { return p.get() == this; });
    if (it == sib->end()) return;
    auto self = std::move(*it);
    sib->erase(it);
    // The index counts positions after removal: in A, B, C, moving A to 2 gives B, C, A, and any
    // larger index does the same.
    index = std::clamp(index, 0, int(sib->size()));
    sib->insert(sib->begin() + index, std::move(self));
}

bool Object::IsDescendantOf(const Object* ancestor) const {
    for (const Object* o = m_parent; o; o = o->m_parent)
        if (o == ancestor) return true;
    return false;
}

// An empty path returns this object, and empty parts are skipped, so "a//b" equals "a/b". Only the
// first live child of a given name is followed; if it lacks the next part, a later sibling with
// the same name is not tried.
Object* Object::Find(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Object* next = nullptr;
        for (auto& ch : cur->m_children)
            if (ch->m_name == part && !ch->m_destroyed) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return const_cast<Object*>(cur);
}

// Depth first: a match deep under the first child comes before the second child itself.
Object* Object::FindDeep(std::string_view name) const {
    for (auto& ch : m_children) {
        if (ch->m_destroyed) continue;
        if (ch->m_name == name) return ch.get();
        if (Object* o = ch->FindDeep(name)) return o;
    }
    return nullptr;
}

void Object::Destroy() {
    if (m_destroyed) return;
    // Set first: it stops repeated calls and makes the update below turn the whole subtree
    // inactive, which brings the OnDisable calls.
    m_destroyed = true;
    EndLives();
    if (World* w = World::Current(); w && m_scene) {
        w->QueueDestroy(this);
        UpdateActiveInHierarchy();
    }
}

// Work the subtree's components started is cancelled from the moment of Destroy, not only when
// the object is freed at the frame's safe point.
void Object::EndLives() {
    for (auto& c : m_components) c->m_life.p.reset();
    for (auto& ch : m_children) ch->EndLives();
}

void Object::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->m_object = this;
    m_components.push_back(std::move(c));
    // On an inactive object Awake waits until UpdateActiveInHierarchy first turns the object
    // active.
    if (m_activeInHierarchy) {
        raw->m_awoken = true;
        raw->Awake();
        if (raw->m_enabled && m_activeInHierarchy && !raw->m_enabledCalled) {
            raw->m_enabledCalled = true;
            raw->OnEnable();
        }
    }
}

Affine Object::WorldTransform() const {
    Affine t = LocalTransform();
    // Each ancestor multiplies from the left, so the object's own transform applies first and the
    // root's last.
    for (const Object* o = m_parent; o; o = o->m_parent) t = o->LocalTransform() * t;
    return t;
}

void Object::SetWorldPosition(Vec2 p) {
    if (!m_parent) {
        m_position = p;
        return;
    }
    // If the parent chain has a zero scale there is no inverse, and the position stays as it was.
    if (auto inv = m_parent->WorldTransform().Inverse()) m_position = inv->Apply(p);
}

Vec2 Object::WorldCenter() const {
    Rect r = LocalRect();
    return WorldTransform().Apply({r.x + r.w / 2, r.y + r.h / 2});
}

// Moves the point into local space, so a rotated object is tested against its true outline. One
// scaled to zero contains no point.
bool Object::ContainsWorldPoint(Vec2 world) const {
    auto inv = WorldTransform().Inverse();
    if (!inv) return false;
    return LocalRect().Contains(inv->Apply(world));
}

// Sets back pointers only; the caller must place the owning pointer in a list and refresh the
// active flag.
void Object::AttachTo(Object* parent, Scene* scene) {
    m_parent = parent;
    SetSceneRecursive(scene);
}

}  // namespace engine
