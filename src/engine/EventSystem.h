// Pointer routing: a pointer event goes to the topmost active raycast target under it, then up to
// the nearest object with a component that handles that event; every such component of that object
// gets it. A press that moves beyond the drag threshold becomes a drag and gives no click.
#pragma once

#include <map>

#include "engine/Events.h"
#include "engine/Input.h"

namespace engine {

class Component;
class Object;
class Renderer;
class World;

class EventSystem {
public:
    explicit EventSystem(World& world) : m_world(world) {}

    // Frame step 3: replays the frame's pointer samples.
    void Process(const Input& input, const Renderer& view);
    // The topmost active raycast target at a world point, or nullptr.
    Object* Raycast(Vec2 world) const;
    // The nearest handler of the event from obj upwards.
    static Component* FindHandler(Object* obj, PointerEventType type);
    // Objects going away: forget every press that refers to them.
    void Forget(const Object* obj);
    bool IsPressed(int pointerId) const;
    bool IsDragging(int pointerId) const;

    float m_dragThresholdPixels = 10;

private:
    struct Pointer {
        bool pressed = false, dragging = false;
        Vec2 pressWorld, lastWorld, pressPixels;
        Object* pressObject = nullptr;
        Component* downHandler = nullptr;
        Component* upHandler = nullptr;
        Component* clickHandler = nullptr;
        Component* dragHandler = nullptr;
    };
    void Send(Component* handler, PointerEventType type, const PointerEvent& e);
    World& m_world;
    std::map<int, Pointer> m_pointers;
};

}  // namespace engine
