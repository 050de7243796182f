// A clickable element: bound operations run on click while it is interactable; the target
// graphic is tinted while pressed and greyed while not interactable.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Events.h"
#include "engine/Registry.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    static void Register();
    unsigned PointerEvents() const override {
        return PointerEventType::Down | PointerEventType::Up | PointerEventType::Click;
    }
    void OnPointer(PointerEventType type, const PointerEvent& e) override;
    void Awake() override;
    void OnDisable() override;

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Runs the bound operations as a click would (automation "call ... Click").
    void Click();
    bool Pressed() const { return m_pressed; }

    std::vector<Binding> m_onClick;
    bool m_interactable = true;
    Graphic* m_targetGraphic = nullptr;  // default: the graphic on the same object
    Color m_normalColor = Color::White();
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

private:
    void ApplyTint();
    bool m_pressed = false;  // state: held down while interactable
};

}  // namespace engine
