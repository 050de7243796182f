// The script's string table behind a small seam: identifiers in row order and the text of an
// identifier in the current language, plus a plain grid-JSON implementation loaded by address.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class TextLoad;
}

class ScriptStringTable {
public:
    virtual ~ScriptStringTable() = default;
    // True once the load has ended and the table is ready (or has failed).
    virtual bool IsInit() = 0;
    // The table could not be loaded or read; Error() says why.
    virtual bool Failed() const = 0;
    virtual std::string Error() const = 0;
    // Cell 0 of every entry row, in row order.
    virtual std::vector<std::string> GetIdArray() const = 0;
    // The text of the first row with this identifier; "" when there is none.
    virtual std::string GetStringData(const std::string& id) const = 0;
};

// A grid: [[header, "JA", "EN", ...], [id, text, text, ...], ...], every cell read a string.
class ScriptGridStringTable : public ScriptStringTable {
public:
    // Loads the text asset at address through the engine's asset loader.
    ScriptGridStringTable(const std::string& address, std::string languageName);
    // A table from text at hand (tests, tools).
    static std::unique_ptr<ScriptGridStringTable> FromText(std::string_view json, std::string languageName);

    bool IsInit() override;
    bool Failed() const override { return m_failed; }
    std::string Error() const override { return m_error; }
    std::vector<std::string> GetIdArray() const override { return m_ids; }
    std::string GetStringData(const std::string& id) const override;

private:
    ScriptGridStringTable() = default;
    void Parse(std::string_view json);

    std::string m_address, m_language;
    std::shared_ptr<engine::TextLoad> m_load;
    bool m_done = false, m_failed = false;
    std::string m_error;
    std::vector<std::string> m_ids;
    std::unordered_map<std::string, std::string> m_texts;  // first row of an identifier wins
};
