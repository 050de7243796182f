// ScriptSkipToggle: the script window's fast-forward switch. The scene reads IsOn() (or listens)
// and taps the script every frame while it is on; the mark shows the state.
#pragma once

#include <functional>

#include "engine/Component.h"

namespace engine {
class Object;
}

class ScriptSkipToggle : public engine::Component {
public:
    static void Register();
    engine::Object* m_mark = nullptr;  // shown while on
    std::function<void(bool on)> m_onChanged;

    void Toggle() { Set(!m_on); }
    void SetOn(int on) { Set(on != 0); }
    void Set(bool on);
    bool IsOn() const { return m_on; }
    void Awake() override;

private:
    bool m_on = false;
};
