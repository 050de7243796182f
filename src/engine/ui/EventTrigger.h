// Pointer events of an object handed to bound operations (from scene files) and to code callbacks
// that receive the event itself (pointer id, position, delta ...).
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Registry.h"

namespace engine {

class EventTrigger : public Component {
public:
    static void Register();
    using Callback = std::function<void(const PointerEvent&)>;

    // Handles exactly the event types that have a binding or a callback, so the others (a drag
    // over a list entry, say) still reach handlers further up. Subclasses that handle more in
    // OnPointer add their types here.
    unsigned PointerEvents() const override;
    void OnPointer(PointerEventType type, const PointerEvent& e) override;

    // Code-side listeners; the id removes one again.
    int AddListener(PointerEventType type, Callback fn);
    void RemoveListener(int id);
    void ClearListeners() { m_listeners.clear(); }

    // Bindings per event type, as scene files give them.
    std::vector<Binding> m_pointerDown, m_pointerUp, m_pointerClick, m_beginDrag, m_drag, m_endDrag, m_scroll,
        m_initializePotentialDrag;
    // State for automation: the last event seen.
    int m_lastPointerId = 0;
    Vec2 m_lastPosition;
    int m_eventCount = 0;

private:
    const std::vector<Binding>* BindingsFor(PointerEventType type) const;
    struct Listener {
        int id;
        PointerEventType type;
        Callback fn;
    };
    std::vector<Listener> m_listeners;
    int m_nextId = 1;
};

}  // namespace engine
