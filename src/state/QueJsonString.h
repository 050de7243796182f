// QueJsonString: a string-table grid plus the identifier/text pairs of the current language.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "state/QueJsonFile.h"
#include "state/StringIndex.h"

// True leaves row `index` (0-based over the entry rows) out of the list.
using QueJsonStringIndexCheck =
    std::function<bool(const std::vector<std::string>& ids, const std::vector<std::string>& texts, int index)>;

class QueJsonString : public QueJsonFile {
public:
    struct StringData {
        std::string id;
        std::string data;
        StringData(std::string id_, std::string data_) : id(std::move(id_)), data(std::move(data_)) {}
    };

    explicit QueJsonString(const std::string& fileName, QueJsonStringIndexCheck func = nullptr);
    QueJsonString(const std::string& fileName, QueJsonStringIndexCheck func, const QueTextLoader& loader);

    // Builds the list on the first call after the load has ended; false while loading.
    bool IsInit();
    // The first row with this identifier wins; "" when there is none.
    const std::string& GetStringData(std::string_view id) const;
    const std::vector<StringData>& List() const { return m_stringData; }

private:
    std::vector<StringData> m_stringData;
    StringIndex m_index;
    bool m_initEnd = false;
    QueJsonStringIndexCheck m_func;
};
