// QueJsonFile: one string-table grid (rows of strings, header row of column keys) loaded by address.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "state/QueTextLoader.h"

class QueJsonFile {
public:
    using Strings = std::vector<std::string>;
    using Grid = std::vector<Strings>;

    // Starts loading the text asset at address fileName; returns at once.
    explicit QueJsonFile(const std::string& fileName);
    QueJsonFile(const std::string& fileName, const QueTextLoader& loader);
    // A grid that is already here (tools, tests, benchmarks): ended at once.
    static std::unique_ptr<QueJsonFile> FromText(std::string_view text);
    virtual ~QueJsonFile() = default;

    // Polls the load; true once it has finished, with data or without.
    bool IsReadEnd();

    std::optional<Strings> GetIdArray() const;
    std::optional<Strings> GetKeyArray() const;
    // The column of the first header cell equal to key; nothing when no cell is.
    std::optional<Strings> GetDataArray(std::string_view key) const;
    std::string GetDataOne(std::string_view key, std::string_view id) const;

    // The texts of one language, falling back to the "EN" column when the grid has none for it
    // (a table that lacks a language must not leave the game without words). Nothing when
    // neither column exists or nothing was loaded.
    std::optional<Strings> GetLanguageArray(const std::string& languageName) const;

    // Parses a grid. Nothing when the text is not JSON or its top level is not an array; a row
    // that is not an array counts as empty and a cell that is not a string reads as "" (logged).
    static std::optional<Grid> ParseGrid(std::string_view text, const std::string& what);
    // What is wrong with a parsed grid that would read as blank texts: no header, a header
    // without rows, rows shorter than the header, rows or cells that are not text. Empty when
    // the grid is whole. Every reader of string grids logs it.
    static std::string GridDamage(const nlohmann::json& doc);

    const std::optional<Grid>& Data() const { return m_data; }

protected:
    QueJsonFile() = default;
    void Complete(std::optional<std::string> text);

    std::string m_address;
    bool m_end = false;
    std::optional<Grid> m_data;
    std::unique_ptr<QueTextRequest> m_request;

private:
    void Start(const std::string& fileName, const QueTextLoader& loader);
    int FindColumn(std::string_view key) const;
};
