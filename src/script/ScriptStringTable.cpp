/*
 * Turns a JSON grid into a list of identifiers and a map from identifier to text for one language.
 * The constructor only starts the load; IsInit() must then be polled, and the first call that
 * finds the load ended parses the text or records the error. FromText() parses at once instead. A
 * failure also counts as done, so callers need Failed() to tell it from success.
 */
#include "script/ScriptStringTable.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Engine.h"

ScriptGridStringTable::ScriptGridStringTable(const std::string& address, std::string languageName)
    : m_address(address), m_language(std::move(languageName)) {
    if (auto* e = engine::Engine::Current()) {
        m_load = e->GetAssets().LoadText(address);
    } else {
        m_done = m_failed = true;
        m_error = "no engine to load '" + address + "'";
    }
}

std::unique_ptr<ScriptGridStringTable> ScriptGridStringTable::FromText(std::string_view json,
                                                                       std::string languageName) {
    std::unique_ptr<ScriptGridStringTable> t(new ScriptGridStringTable());
    t->m_language = std::move(languageName);
    t->m_address = "(text)";
    t->Parse(json);
    t->m_done = true;
    return t;
}

bool ScriptGridStringTable::IsInit() {
    if (m_done) return true;
    if (!m_load || !m_load->IsDone()) return false;
    if (m_load->Succeeded()) {
        Parse(m_load->Text());
    } else {
        m_failed = true;
        m_error = m_load->Error().empty() ? "cannot load '" + m_address + "'" : m_load->Error();
    }
    // The load is dropped once its text or error has been taken; m_done keeps later calls from
    // needing it.
    m_load.reset();
    m_done = true;
    return true;
}

void ScriptGridStringTable::Parse(std::string_view json) {
    // The false argument turns exceptions off, so malformed text comes back as a discarded value
    // and is caught by the next check.
    nlohmann::json doc = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array() || doc.empty() || !doc[0].is_array()) {
        m_failed = true;
        m_error = "'" + m_address + "' is not a string grid";
        return;
    }
    // The column of the language: the first header cell from cell 1 on that names it.
    const auto& header = doc[0];
    // Column 0 holds the identifiers, so 0 can mean "language not found"; every text is then
    // empty, but the table does not fail.
    size_t column = 0;
    for (size_t k = 1; k < header.size(); ++k) {
        if (header[k].is_string() && header[k].get_ref<const std::string&>() == m_language) {
            column = k;
            break;
        }
    }
    m_ids.reserve(doc.size() - 1);
    for (size_t r = 1; r < doc.size(); ++r) {
        const auto& row = doc[r];
        // A row without a string identifier still adds "" to m_ids, which keeps m_ids[i] in step
        // with grid row i + 1.
        std::string id, text;
        if (row.is_array() && !row.empty() && row[0].is_string()) id = row[0].get<std::string>();
        if (column && row.is_array() && column < row.size() && row[column].is_string())
            text = row[column].get<std::string>();
        // emplace() leaves an existing key alone, so a repeated identifier keeps its first text
        // although m_ids lists it twice. The map copies id here because the next line moves it
        // away.
        m_texts.emplace(id, std::move(text));
        m_ids.push_back(std::move(id));
    }
}

std::string ScriptGridStringTable::GetStringData(const std::string& id) const {
    auto it = m_texts.find(id);
    return it == m_texts.end() ? std::string() : it->second;
}
