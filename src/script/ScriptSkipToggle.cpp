/*
 * Holds an on/off state, mirrors it on the mark object and reports changes to a listener; Toggle()
 * and SetOn() both go through Set().
 */
#include "script/ScriptSkipToggle.h"

#include "engine/Object.h"
#include "engine/Registry.h"

void ScriptSkipToggle::Awake() {
    if (m_mark) m_mark->SetActive(m_on);
}

void ScriptSkipToggle::Set(bool on) {
    // Compared before m_on is overwritten: setting the same value again refreshes the mark but
    // does not call m_onChanged.
    const bool changed = on != m_on;
    m_on = on;
    if (m_mark) m_mark->SetActive(on);
    if (changed && m_onChanged) m_onChanged(on);
}

void ScriptSkipToggle::Register() {
    engine::Registry::Get()
        .Register<ScriptSkipToggle>("ScriptSkipToggle")
        .Field("mark", &ScriptSkipToggle::m_mark)
        .State("on", &ScriptSkipToggle::m_on)
        .Op("Toggle", &ScriptSkipToggle::Toggle)
        .Op("SetOn", &ScriptSkipToggle::SetOn);
}
