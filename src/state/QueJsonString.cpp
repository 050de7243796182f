/*
 * Pairs the identifiers of the kept rows with their texts in the language current at the first
 * IsInit call that finds the load ended, then finds texts by identifier through an index; a later
 * language change does not rebuild the list.
 */
#include "state/QueJsonString.h"

#include "state/QueLanguage.h"

QueJsonString::QueJsonString(const std::string& fileName, QueJsonStringIndexCheck func)
    : QueJsonFile(fileName), m_func(std::move(func)) {}

QueJsonString::QueJsonString(const std::string& fileName, QueJsonStringIndexCheck func, const QueTextLoader& loader)
    : QueJsonFile(fileName, loader), m_func(std::move(func)) {}

bool QueJsonString::IsInit() {
    if (m_initEnd) return true;
    if (!IsReadEnd()) return false;
    m_initEnd = true;
    std::optional<Strings> ids = GetIdArray();
    std::optional<Strings> texts = GetLanguageArray(QueLanguage::GetLanguageName());
    if (!ids || !texts) return true;  // logged by the grid; the list stays empty
    m_stringData.reserve(ids->size());
    m_index.Reserve(ids->size());
    for (size_t i = 0; i < ids->size(); ++i) {
        if (m_func && m_func(*ids, *texts, int(i))) continue;
        // Positions count kept rows: if row 1 of 0 to 2 is left out, row 2 is stored at 1, so the
        // index takes the list's size and not i.
        m_index.Add((*ids)[i], m_stringData.size());
        m_stringData.emplace_back((*ids)[i], (*texts)[i]);
    }
    return true;
}

const std::string& QueJsonString::GetStringData(std::string_view id) const {
    static const std::string kEmpty;
    size_t at = m_index.Find(id);
    return at == size_t(-1) ? kEmpty : m_stringData[at].data;
}
