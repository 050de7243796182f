/*
 * Decides which language the game uses and gives the name of its string-table column.
 * DecideLanguage weighs a given override, the platform's native answer and the first preferred
 * locale, in that order, and GetOriginalLang keeps the result in g_lang after the first call.
 * GetLang puts a language set in g_changeLang before it, and GetLanguageName turns the outcome
 * into text. The shared statics are read and filled without a lock.
 */
#include "state/QueLanguage.h"

#include <algorithm>
#include <cctype>

#include "engine/Log.h"
#include "engine/Platform.h"

// FromName casts a position here to QUE_LANGUAGE and GetLanguageName indexes by it, so the order
// must follow the enum. String tables compare column keys exactly, so the space in "NL " is part
// of the key looked up.
const std::array<std::string, QueLanguage::LANGUAGE_COUNT> QueLanguage::name = {
    "JA", "AF", "AM", "IT", "ID_IN", "UK", "ET", "NL ", "CA", "EL", "HR", "SV",  "ZU",  "ES",
    "SK", "SL", "SW", "SR", "TH",    "CS", "DA", "DE",  "TR", "NO", "HU", "HI",  "FIL", "FI",
    "FR", "BG", "PL", "PT", "MS",    "LV", "LT", "RO",  "RU", "EN", "KO", "ZH1", "ZH2", "AR",
};

std::optional<QueLanguage::QUE_LANGUAGE> QueLanguage::g_lang;
// QUE_LANGUAGE_NON means that no change is set and GetLang falls back to GetOriginalLang.
QueLanguage::QUE_LANGUAGE QueLanguage::g_changeLang = QueLanguage::QUE_LANGUAGE_NON;

namespace {

using L = QueLanguage;

// FromLocale takes the first entry whose code equals the locale's first part. "zh" has no entry
// because Chinese handles it before the table is searched.
struct LocaleEntry {
    std::string_view code;  // ISO 639 language code, lower case
    L::QUE_LANGUAGE lang;
};

// Device languages the game answers in its own language; everything else plays in English.
// Serbo-Croatian covers the codes of its standard forms (hr, sr, bs, sh), so Serbian devices read
// the Croatian column. Amharic, Zulu, Swahili, Hindi, Filipino and Malay are reached only through
// the native query. Indonesian and Norwegian keep their old and written-form codes.
constexpr LocaleEntry kLocaleTable[] = {
    {"af", L::QUE_LANGUAGE_AF},    {"ar", L::QUE_LANGUAGE_AR}, {"bg", L::QUE_LANGUAGE_BG},
    {"ca", L::QUE_LANGUAGE_CA},    {"cs", L::QUE_LANGUAGE_CS}, {"da", L::QUE_LANGUAGE_DA},
    {"nl", L::QUE_LANGUAGE_NL},    {"en", L::QUE_LANGUAGE_EN}, {"et", L::QUE_LANGUAGE_ET},
    {"fi", L::QUE_LANGUAGE_FI},    {"fr", L::QUE_LANGUAGE_FR}, {"de", L::QUE_LANGUAGE_DE},
    {"el", L::QUE_LANGUAGE_EL},    {"hu", L::QUE_LANGUAGE_HU}, {"id", L::QUE_LANGUAGE_ID_IN},
    {"in", L::QUE_LANGUAGE_ID_IN}, {"it", L::QUE_LANGUAGE_IT}, {"ja", L::QUE_LANGUAGE_JA},
    {"ko", L::QUE_LANGUAGE_KO},    {"lv", L::QUE_LANGUAGE_LV}, {"lt", L::QUE_LANGUAGE_LT},
    {"no", L::QUE_LANGUAGE_NO},    {"nb", L::QUE_LANGUAGE_NO}, {"nn", L::QUE_LANGUAGE_NO},
    {"pl", L::QUE_LANGUAGE_PL},    {"pt", L::QUE_LANGUAGE_PT}, {"ro", L::QUE_LANGUAGE_RO},
    {"ru", L::QUE_LANGUAGE_RU},    {"hr", L::QUE_LANGUAGE_HR}, {"sr", L::QUE_LANGUAGE_HR},
    {"bs", L::QUE_LANGUAGE_HR},    {"sh", L::QUE_LANGUAGE_HR}, {"sk", L::QUE_LANGUAGE_SK},
    {"sl", L::QUE_LANGUAGE_SL},    {"es", L::QUE_LANGUAGE_ES}, {"sv", L::QUE_LANGUAGE_SV},
    {"th", L::QUE_LANGUAGE_TH},    {"tr", L::QUE_LANGUAGE_TR}, {"uk", L::QUE_LANGUAGE_UK},
};

// tolower is undefined for most negative values, which a plain char can hold, hence the cast.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Splits "zh_Hant_TW.UTF-8@x" into lower-case parts at '_' and '-', dropping encoding and modifier.
std::vector<std::string> LocaleParts(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> parts;
    size_t start = 0;
    // The <= lets even an empty locale give one empty part, so parts.front() in FromLocale exists;
    // "en_" gives "en" and "".
    while (start <= locale.size()) {
        size_t end = locale.find_first_of("_-", start);
        if (end == std::string_view::npos) end = locale.size();
        parts.push_back(Lower(locale.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// Chinese: traditional when the script says so or the region writes it; simplified otherwise.
L::QUE_LANGUAGE Chinese(const std::vector<std::string>& parts) {
    // The script is looked for in all parts before a region counts: "zh-Hans-HK" is simplified
    // though "hk" alone would give traditional, and plain "zh" ends as simplified.
    for (size_t i = 1; i < parts.size(); ++i) {
        if (parts[i] == "hant") return L::QUE_LANGUAGE_ZH1;
        if (parts[i] == "hans") return L::QUE_LANGUAGE_ZH2;
    }
    for (size_t i = 1; i < parts.size(); ++i)
        if (parts[i] == "tw" || parts[i] == "hk" || parts[i] == "mo") return L::QUE_LANGUAGE_ZH1;
    return L::QUE_LANGUAGE_ZH2;
}

}  // namespace

// "de_AT" is looked up as "de" and gives German; the region matters for Chinese alone. An unlisted
// code gives English.
QueLanguage::QUE_LANGUAGE QueLanguage::FromLocale(std::string_view locale) {
    std::vector<std::string> parts = LocaleParts(locale);
    const std::string& code = parts.front();
    if (code == "zh") return Chinese(parts);
    for (const LocaleEntry& e : kLocaleTable)
        if (e.code == code) return e.lang;
    return QUE_LANGUAGE_EN;
}

// Case and trailing spaces are ignored on both sides, so "nl" finds "NL "; leading spaces still
// count.
std::optional<QueLanguage::QUE_LANGUAGE> QueLanguage::FromName(std::string_view languageName) {
    std::string wanted = Lower(languageName);
    while (!wanted.empty() && wanted.back() == ' ') wanted.pop_back();
    if (wanted.empty()) return std::nullopt;
    for (int i = 0; i < LANGUAGE_COUNT; ++i) {
        std::string n = Lower(name[size_t(i)]);
        while (!n.empty() && n.back() == ' ') n.pop_back();
        if (n == wanted) return QUE_LANGUAGE(i);
    }
    return std::nullopt;
}

// A valid override is returned before the Filipino rule, so "FIL" given as the override stays
// Filipino. A missing or negative native answer leaves the choice to the locales.
QueLanguage::QUE_LANGUAGE QueLanguage::DecideLanguage(const std::string& override, std::optional<int> native,
                                                      const std::vector<std::string>& locales) {
    if (!override.empty()) {
        if (auto lang = FromName(override)) return *lang;
        engine::Log("unknown language '" + override + "' given; using the device language");
    }
    if (native && *native >= 0) {
        // The phone's Filipino has no text of its own worth showing; it plays in English.
        if (*native == QUE_LANGUAGE_FIL) return QUE_LANGUAGE_EN;
        return QUE_LANGUAGE(*native);
    }
    if (locales.empty()) return QUE_LANGUAGE_EN;
    // Later locales are not tried: {"xx", "fr"} gives English, not French.
    return FromLocale(locales.front());
}

QueLanguage::QUE_LANGUAGE QueLanguage::SetLanguage() {
    return DecideLanguage(engine::platform::LanguageOverride(), engine::platform::NativeLanguageQuery(),
                          engine::platform::PreferredLocales());
}

QueLanguage::QUE_LANGUAGE QueLanguage::GetOriginalLang() {
    if (!g_lang) g_lang = SetLanguage();
    return *g_lang;
}

QueLanguage::QUE_LANGUAGE QueLanguage::GetLang() {
    return g_changeLang != QUE_LANGUAGE_NON ? g_changeLang : GetOriginalLang();
}

// A value outside the table gets the English name, so an unlisted native number still yields a
// column key.
const std::string& QueLanguage::GetLanguageName(QUE_LANGUAGE lang) {
    if (lang >= 0 && lang < LANGUAGE_COUNT) return name[size_t(lang)];
    return name[QUE_LANGUAGE_EN];
}

const std::string& QueLanguage::GetLanguageName() { return GetLanguageName(GetLang()); }
