// QueLanguage: the 42 languages, the device language and the player's change language.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QueLanguage {
public:
    // Stored in the save file and answered by the native query: the numbers must not change.
    enum QUE_LANGUAGE : int32_t {
        QUE_LANGUAGE_NON = -1,
        QUE_LANGUAGE_JA = 0,
        QUE_LANGUAGE_AF,
        QUE_LANGUAGE_AM,
        QUE_LANGUAGE_IT,
        QUE_LANGUAGE_ID_IN,
        QUE_LANGUAGE_UK,
        QUE_LANGUAGE_ET,
        QUE_LANGUAGE_NL,
        QUE_LANGUAGE_CA,
        QUE_LANGUAGE_EL,
        QUE_LANGUAGE_HR,
        QUE_LANGUAGE_SV,
        QUE_LANGUAGE_ZU,
        QUE_LANGUAGE_ES,
        QUE_LANGUAGE_SK,
        QUE_LANGUAGE_SL,
        QUE_LANGUAGE_SW,
        QUE_LANGUAGE_SR,
        QUE_LANGUAGE_TH,
        QUE_LANGUAGE_CS,
        QUE_LANGUAGE_DA,
        QUE_LANGUAGE_DE,
        QUE_LANGUAGE_TR,
        QUE_LANGUAGE_NO,
        QUE_LANGUAGE_HU,
        QUE_LANGUAGE_HI,
        QUE_LANGUAGE_FIL,
        QUE_LANGUAGE_FI,
        QUE_LANGUAGE_FR,
        QUE_LANGUAGE_BG,
        QUE_LANGUAGE_PL,
        QUE_LANGUAGE_PT,
        QUE_LANGUAGE_MS,
        QUE_LANGUAGE_LV,
        QUE_LANGUAGE_LT,
        QUE_LANGUAGE_RO,
        QUE_LANGUAGE_RU,
        QUE_LANGUAGE_EN,
        QUE_LANGUAGE_KO,
        QUE_LANGUAGE_ZH1,
        QUE_LANGUAGE_ZH2,
        QUE_LANGUAGE_AR,
    };
    static constexpr int LANGUAGE_COUNT = 42;

    // Column keys of the string tables, index = value. Dutch is "NL " with a trailing blank.
    static const std::array<std::string, LANGUAGE_COUNT> name;

    // Determines the device language: the --lang override, else the native query, else the
    // preferred locales through the locale table.
    static QUE_LANGUAGE SetLanguage();
    // The decision itself, from its inputs (tests).
    static QUE_LANGUAGE DecideLanguage(const std::string& override, std::optional<int> native,
                                       const std::vector<std::string>& locales);
    // One locale ("zh_TW", "pt-BR", "sr@latin", "nb_NO.UTF-8") through the table; EN when unknown.
    static QUE_LANGUAGE FromLocale(std::string_view locale);
    // A language name as the --lang option gives it ("EN", "nl", "ID_IN"); nothing when unknown.
    static std::optional<QUE_LANGUAGE> FromName(std::string_view languageName);

    static void ChangeLang(QUE_LANGUAGE lang) { g_changeLang = lang; }
    static QUE_LANGUAGE GetChangeLang() { return g_changeLang; }
    // The device language, determined on first use.
    static QUE_LANGUAGE GetOriginalLang();
    // Fixes the device language instead of asking the platform (tests, tools).
    static void SetOriginalLang(QUE_LANGUAGE lang) { g_lang = lang; }
    static QUE_LANGUAGE GetLang();
    // "EN" for any value outside 0..41.
    static const std::string& GetLanguageName();
    static const std::string& GetLanguageName(QUE_LANGUAGE lang);

private:
    static std::optional<QUE_LANGUAGE> g_lang;
    static QUE_LANGUAGE g_changeLang;
};
