/*
 * Stores the speaker's name and pushes it to whichever text and plate exist, so DisplayText()
 * answers even with neither.
 */
#include "script/ScriptNamePlate.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"

void ScriptNamePlate::SetName(const std::string& name) {
    m_name = name;
    // The component found here is not kept in m_text, so the lookup runs on each call while that
    // field is unset.
    engine::Text* t = m_text ? m_text : (GetObject() ? GetObject()->GetComponent<engine::Text>() : nullptr);
    if (t) t->SetText(name);
    if (m_plate) m_plate->SetActive(!name.empty());
}

void ScriptNamePlate::Register() {
    engine::Registry::Get()
        .Register<ScriptNamePlate>("ScriptNamePlate")
        .Field("text", &ScriptNamePlate::m_text)
        .Field("plate", &ScriptNamePlate::m_plate);
}
