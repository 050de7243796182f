// The condition table of QueScript: loading by address and checking it.
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "script/QueScript.h"
#include "script/ScriptCondition.h"

void QueScript::SetCondition(const std::string& fileName, QueScriptCondFunc func, void* funcData) {
    m_conditionFunction = std::move(func);
    m_conditionFunctionData = funcData;
    // Drops the earlier table at once, so ConditionIsLoad cannot report it while the new one is
    // pending.
    m_conditionDataFile.reset();
    auto* e = engine::Engine::Current();
    m_conditionLoad = e ? e->GetAssets().LoadText(fileName) : nullptr;
}

bool QueScript::ConditionIsLoad() {
    PollLoads();
    return m_conditionDataFile != nullptr;
}

std::string QueScript::GetConditionData() const {
    return m_conditionDataFile ? m_conditionDataFile->Text() : std::string();
}

int QueScript::CheckCondition() const {
    // -1 stands for a table that has not arrived. Neither this nor GetConditionData polls the
    // load, so ask ConditionIsLoad first.
    if (!m_conditionDataFile) return -1;
    return CheckConditionTable(m_conditionDataFile->Text(), m_conditionFunction, m_conditionFunctionData);
}
