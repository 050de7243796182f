// A key that presses the button on its object: the button is clicked when one of the keys goes
// down, but only where a tap on the button's centre would reach it (it is shown, interactable and
// nothing covers it: no dialog, fade or tap blocker).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

class Button;

class KeyShortcut : public Component {
public:
    static void Register();
    void Awake() override;
    void Update(float dt) override;

    // Whether a tap on the button's centre would click it now.
    bool Reachable() const;

    // Key names as SDL names them: "Left", "Right", "Down", "Return", "Space", "Escape" ...
    std::vector<std::string> m_keys;
    int m_presses = 0;  // state: clicks given so far

private:
    std::vector<int> m_codes;
    Button* m_button = nullptr;
};

}  // namespace engine
