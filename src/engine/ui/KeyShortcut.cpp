/*
 * Clicks the button on the same object when a chosen key goes down. Awake turns key names into
 * codes, and Update polls those codes and checks Reachable before clicking.
 */
#include "engine/ui/KeyShortcut.h"

#include <SDL_keyboard.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Button.h"

namespace engine {

void KeyShortcut::Register() {
    Registry::Get()
        .Register<KeyShortcut>("KeyShortcut")
        .Field("keys", &KeyShortcut::m_keys)
        .State("presses", &KeyShortcut::m_presses);
}

void KeyShortcut::Awake() {
    m_button = GetObject()->GetComponent<Button>();
    if (!m_button) Log("KeyShortcut on " + GetObject()->Path() + ": no Button to press");
    // Codes are built only here, so a later change to m_keys has no effect until Awake runs again.
    m_codes.clear();
    for (const std::string& name : m_keys) {
        SDL_Keycode code = SDL_GetKeyFromName(name.c_str());
        if (code == SDLK_UNKNOWN) Log("KeyShortcut on " + GetObject()->Path() + ": no key named '" + name + "'");
        else m_codes.push_back(code);
    }
}

bool KeyShortcut::Reachable() const {
    Engine* e = Engine::Current();
    // Button::Click does not test this itself, so the check has to happen here.
    if (!e || !m_button || !m_button->IsActiveAndEnabled() || !m_button->Interactable()) return false;
    Object* hit = e->Events().Raycast(GetObject()->WorldCenter());
    return EventSystem::FindHandler(hit, PointerEventType::Click) == m_button;
}

void KeyShortcut::Update(float) {
    Engine* e = Engine::Current();
    if (!e) return;
    bool down = false;
    for (int code : m_codes) down |= e->GetInput().KeyDown(code);
    if (!down || !Reachable()) return;
    // Several keys in one frame still give one click. Counting comes first because a click handler
    // may destroy the object.
    ++m_presses;
    m_button->Click();
}

}  // namespace engine
