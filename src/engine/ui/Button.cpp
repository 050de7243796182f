/*
 * Turns pointer events into a pressed state, a tint and calls to the bound operations. Changes of
 * state made through the methods end in ApplyTint, which picks the colour from the two flags.
 */
#include "engine/ui/Button.h"

#include "engine/Graphic.h"
#include "engine/Object.h"

namespace engine {

// A graphic set in the scene wins over the one on this object.
void Button::Awake() {
    if (!m_targetGraphic) m_targetGraphic = GetObject()->GetComponent<Graphic>();
    ApplyTint();
}

void Button::OnDisable() {
    // A button hidden while held would otherwise come back still looking pressed.
    m_pressed = false;
    ApplyTint();
}

void Button::OnPointer(PointerEventType type, const PointerEvent&) {
    switch (type) {
    case PointerEventType::Down: m_pressed = m_interactable; break;
    case PointerEventType::Up: m_pressed = false; break;
    case PointerEventType::Click:
        if (m_interactable) Click();
        break;
    default: break;
    }
    ApplyTint();
}

void Button::SetInteractable(bool on) {
    m_interactable = on;
    if (!on) m_pressed = false;
    ApplyTint();
}

// Does not check m_interactable itself; OnPointer does so before calling, and other callers must
// decide for themselves.
void Button::Click() {
    // A handler may destroy this button or rebind it: invoke a copy.
    auto bindings = m_onClick;
    for (auto& b : bindings) b.Invoke();
}

void Button::ApplyTint() {
    if (!m_targetGraphic) return;
    // Not interactable outranks pressed. Writing m_interactable directly changes no colour until
    // the next ApplyTint.
    Color tint = !m_interactable ? m_disabledColor : m_pressed ? m_pressedColor : m_normalColor;
    m_targetGraphic->m_tint = tint;
}

void Button::Register() {
    Registry::Get()
        .Register<Button>("Button")
        .Field("onClick", &Button::m_onClick)
        .Field("interactable", &Button::m_interactable)
        .Field("targetGraphic", &Button::m_targetGraphic)
        .Field("normalColor", &Button::m_normalColor)
        .Field("pressedColor", &Button::m_pressedColor)
        .Field("disabledColor", &Button::m_disabledColor)
        .State("pressed", &Button::m_pressed)
        .Op("Click", &Button::Click);
}

}  // namespace engine
