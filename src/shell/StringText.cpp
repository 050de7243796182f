/*
 * Stores the string table's generation with each applied caption and compares it every frame, so
 * the text is looked up again only after a change; Start applies it unconditionally.
 */
#include "shell/StringText.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/text/Text.h"
#include "state/GlobalData.h"

void StringText::Update(float) {
    if (m_generation != GlobalData::StringGeneration()) Apply();
}

void StringText::Apply() {
    m_generation = GlobalData::StringGeneration();
    if (auto* t = GetObject()->GetComponent<engine::Text>()) t->SetText(GlobalData::GetStringData(m_id));
}

void StringText::Register() {
    engine::Registry::Get().Register<StringText>("StringText").Field("id", &StringText::m_id);
}
