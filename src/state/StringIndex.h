// StringIndex: identifier -> position of its first row, for lookups in a string list.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

struct StringIndexHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

class StringIndex {
public:
    // Keeps the first position given for an identifier, like a scan in row order would.
    void Add(const std::string& id, size_t position) { m_map.try_emplace(id, position); }
    // SIZE_MAX when the identifier is not there.
    size_t Find(std::string_view id) const {
        auto it = m_map.find(id);
        return it == m_map.end() ? size_t(-1) : it->second;
    }
    void Clear() { m_map.clear(); }
    void Reserve(size_t n) { m_map.reserve(n); }

private:
    std::unordered_map<std::string, size_t, StringIndexHash, std::equal_to<>> m_map;
};
