/*
 * Turns the text of a string table into a grid of strings and answers lookups on it. Row 0 holds
 * the column keys and column 0 the row identifiers, so entries start at row 1 and texts at column
 * 1. Start asks the loader for the text, the owner polls IsReadEnd, and Complete stores the parsed
 * grid and ends the load, with data or without. Until then, and after a failed load, the lookups
 * find nothing.
 */
#include "state/QueJsonFile.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace {
// Built on first use, so it works from another file's static initializer whatever the order of
// initialization.
QueTextLoader& DefaultLoader() {
    static QueTextLoader loader = LoadTextFromEngine;
    return loader;
}
}  // namespace

// Reaches tables built from now on; one already built has called its loader.
void SetQueTextLoader(QueTextLoader loader) { DefaultLoader() = std::move(loader); }
const QueTextLoader& GetQueTextLoader() { return DefaultLoader(); }

QueJsonFile::QueJsonFile(const std::string& fileName) { Start(fileName, GetQueTextLoader()); }

QueJsonFile::QueJsonFile(const std::string& fileName, const QueTextLoader& loader) { Start(fileName, loader); }

void QueJsonFile::Start(const std::string& fileName, const QueTextLoader& loader) {
    m_address = fileName;
    m_end = false;
    if (loader) m_request = loader(fileName);
    // An empty loader or a null request ends the load at once; otherwise IsReadEnd would stay
    // false for ever.
    if (!m_request) {
        engine::Log("string table '" + fileName + "': no text loader");
        Complete(std::nullopt);
    }
}

std::unique_ptr<QueJsonFile> QueJsonFile::FromText(std::string_view text) {
    std::unique_ptr<QueJsonFile> f(new QueJsonFile());
    f->m_address = "(text)";
    f->Complete(std::string(text));
    return f;
}

bool QueJsonFile::IsReadEnd() {
    if (!m_end && m_request && m_request->IsDone()) {
        std::optional<std::string> text = m_request->TakeText();
        m_request.reset();
        if (!text) engine::Log("string table '" + m_address + "' could not be loaded");
        Complete(std::move(text));
    }
    return m_end;
}

void QueJsonFile::Complete(std::optional<std::string> text) {
    m_data = text ? ParseGrid(*text, m_address) : std::nullopt;
    m_end = true;
}

std::optional<QueJsonFile::Grid> QueJsonFile::ParseGrid(std::string_view text, const std::string& what) {
    // The JSON library reports errors by exception; none may leave this function.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    // With exceptions turned off, a syntax error comes back as a discarded value.
    if (doc.is_discarded()) {
        engine::Log("string table '" + what + "' is not JSON");
        return std::nullopt;
    }
    if (!doc.is_array()) {
        engine::Log("string table '" + what + "' is not an array of rows");
        return std::nullopt;
    }
    if (std::string damage = GridDamage(doc); !damage.empty()) engine::Log("string table '" + what + "': " + damage);
    Grid grid;
    grid.reserve(doc.size());
    for (const nlohmann::json& row : doc) {
        // The row is added before its type is checked, so a bad row stays as an empty one and the
        // rows after it keep their numbers.
        Strings& cells = grid.emplace_back();
        if (!row.is_array()) continue;
        cells.reserve(row.size());
        for (const nlohmann::json& cell : row)
            cells.push_back(cell.is_string() ? cell.get_ref<const std::string&>() : std::string());
    }
    return grid;
}

std::string QueJsonFile::GridDamage(const nlohmann::json& doc) {
    if (!doc.is_array()) return "not an array of rows";
    if (doc.empty()) return "no header row";
    const nlohmann::json& header = doc.front();
    if (!header.is_array() || header.size() < 2) return "the header names no columns";
    std::string out;
    auto add = [&out](const std::string& what) { out += (out.empty() ? "" : "; ") + what; };
    if (doc.size() == 1) add("a header without rows");
    size_t notText = 0, shortRows = 0, firstShort = 0;
    for (size_t r = 0; r < doc.size(); ++r) {
        const nlohmann::json& row = doc[r];
        if (!row.is_array()) {
            ++notText;
            continue;
        }
        for (const nlohmann::json& cell : row) notText += !cell.is_string();
        // For a header of 3 cells and 2-cell rows 2 and 4, shortRows ends at 2 and firstShort
        // stays at row 2, the first found; the header is row 0.
        if (r > 0 && row.size() < header.size() && shortRows++ == 0) firstShort = r;
    }
    if (shortRows)
        add(std::to_string(shortRows) + " rows shorter than the header's " + std::to_string(header.size()) +
            " cells (first: row " + std::to_string(firstShort) + ")");
    if (notText) add(std::to_string(notText) + " rows or cells are not text");
    return out;
}

// Skips the corner cell above the identifiers, so a found column is at least 1. Finding one also
// proves that the grid has a header row, which keeps size() - 1 in GetDataArray from wrapping.
int QueJsonFile::FindColumn(std::string_view key) const {
    if (!m_data || m_data->empty()) return -1;
    const Strings& header = m_data->front();
    for (size_t k = 1; k < header.size(); ++k)
        if (header[k] == key) return int(k);
    return -1;
}

// Entry i is grid row i + 1, as in GetDataArray, so the two lists match by position; a row without
// cells still adds "" to keep that.
std::optional<QueJsonFile::Strings> QueJsonFile::GetIdArray() const {
    if (!m_data) return std::nullopt;
    Strings ids;
    if (m_data->size() > 1) ids.reserve(m_data->size() - 1);
    for (size_t r = 1; r < m_data->size(); ++r) {
        const Strings& row = (*m_data)[r];
        ids.push_back(row.empty() ? std::string() : row[0]);
    }
    return ids;
}

std::optional<QueJsonFile::Strings> QueJsonFile::GetKeyArray() const {
    if (!m_data) return std::nullopt;
    if (m_data->empty()) return Strings{};
    const Strings& header = m_data->front();
    // An empty header has no first cell to step over, so the range is then empty.
    return Strings(header.size() > 1 ? header.begin() + 1 : header.end(), header.end());
}

std::optional<QueJsonFile::Strings> QueJsonFile::GetDataArray(std::string_view key) const {
    int col = FindColumn(key);
    if (col < 0) return std::nullopt;
    Strings texts;
    texts.reserve(m_data->size() - 1);
    for (size_t r = 1; r < m_data->size(); ++r) {
        const Strings& row = (*m_data)[r];
        texts.push_back(size_t(col) < row.size() ? row[size_t(col)] : std::string());
    }
    return texts;
}

std::string QueJsonFile::GetDataOne(std::string_view key, std::string_view id) const {
    int col = FindColumn(key);
    if (col < 0) return {};
    for (size_t r = 1; r < m_data->size(); ++r) {
        const Strings& row = (*m_data)[r];
        // The first matching row decides even when it is too short to have the column; the caller
        // gets "" then, just as for an unknown key or identifier.
        if (!row.empty() && row[0] == id) return size_t(col) < row.size() ? row[size_t(col)] : std::string();
    }
    return {};
}

std::optional<QueJsonFile::Strings> QueJsonFile::GetLanguageArray(const std::string& languageName) const {
    // The fallback is for a whole column: a blank cell in a column that exists stays blank.
    if (auto texts = GetDataArray(languageName)) return texts;
    if (!m_data) return std::nullopt;
    static const std::string kFallback = "EN";
    if (auto texts = GetDataArray(kFallback)) {
        engine::Log("string table '" + m_address + "' has no column '" + languageName + "'; using EN");
        return texts;
    }
    engine::Log("string table '" + m_address + "' has neither '" + languageName + "' nor EN");
    return std::nullopt;
}
