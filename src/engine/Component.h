// Behaviour attached to an object: Awake when created, Start before its first frame, Update each
// frame while active, OnDestroy when its object goes.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/Math.h"

namespace engine {

class Object;
struct PointerEvent;
enum class PointerEventType : unsigned;

// What asynchronous work holds of the component that started it: expired once the component is
// torn down, so a late completion (a load, a web request, a callback handed to another object)
// can tell that nobody is there to receive it.
using OwnerToken = std::weak_ptr<const void>;

class Component {
public:
    virtual ~Component() = default;

    // Owner token of work this component starts; it expires when the component is destroyed
    // (before its OnDestroy runs).
    OwnerToken Token() const { return m_life.p; }
    bool Alive() const { return m_life.p != nullptr; }
    // fn wrapped so that it runs only while this component lives: the shape of every callback
    // that another object or a worker may call later.
    template <class F>
    auto Guard(F fn) const {
        return [token = Token(), fn = std::move(fn)](auto&&... args) {
            if (!token.expired()) fn(std::forward<decltype(args)>(args)...);
        };
    }

    Object* GetObject() const { return m_object; }
    // The registered type name ("Image", "BOMatScript" ...).
    const std::string& TypeName() const { return m_typeName; }

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    bool Started() const { return m_started; }

    // Lifecycle. Awake: the first time the object is active in a scene, after the whole loaded
    // tree exists and its references are resolved (parents before children). Start: once, in the
    // frame's start phase, before the first Update. Update: every frame while active and enabled.
    // LateUpdate: after all Updates (animators, tweens). OnEnable/OnDisable: when the component
    // starts or stops being active and enabled. OnDestroy: when the object is destroyed (children
    // before parents).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update(float dt) {}
    virtual void LateUpdate(float dt) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Pointer events this component handles (a bit mask of PointerEventType); routing walks from
    // the hit object up to the nearest component that handles the event.
    virtual unsigned PointerEvents() const { return 0; }
    virtual void OnPointer(PointerEventType type, const PointerEvent& e) {}

    // Drawing: components that draw say so; Draw runs in hierarchy order.
    virtual bool Draws() const { return false; }
    // A raycast target can be hit by the pointer (images with raycast on, texts ...).
    virtual bool IsRaycastTarget() const { return false; }
    // A mask clips drawing and hits of the object's descendants to a world rectangle.
    virtual bool ClipsChildren() const { return false; }

    // A line of text for dumps and automation ("text PATH ..."); empty when the component has none.
    virtual std::string DisplayText() const { return {}; }

private:
    friend class Object;
    friend class World;
    friend class Registry;
    Object* m_object = nullptr;
    std::string m_typeName;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enabledCalled = false;  // OnEnable ran and OnDisable has not
    // A copy of a component is another owner: it gets a life of its own.
    struct Life {
        std::shared_ptr<const int> p = std::make_shared<const int>(0);
        Life() = default;
        Life(const Life&) : Life() {}
        Life& operator=(const Life&) { return *this; }
    } m_life;
};

}  // namespace engine
