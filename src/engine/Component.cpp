/*
 * Switches a component on and off, pairing each OnEnable with one OnDisable.
 */
#include "engine/Component.h"

#include "engine/Object.h"

namespace engine {

bool Component::IsActiveAndEnabled() const {
    return m_enabled && m_object && m_object->ActiveInHierarchy() && !m_object->IsDestroyed();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // Under an inactive object only the flag changes; no callback runs here.
    if (!m_object || !m_object->ActiveInHierarchy()) return;
    if (enabled && !m_enabledCalled) {
        if (!m_awoken) {
            // Set before the call, so a nested SetEnabled cannot run Awake twice.
            m_awoken = true;
            Awake();
        }
        m_enabledCalled = true;
        OnEnable();
    } else if (!enabled && m_enabledCalled) {
        m_enabledCalled = false;
        OnDisable();
    }
}

}  // namespace engine
