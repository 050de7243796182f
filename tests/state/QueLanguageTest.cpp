// QueLanguage: the device-language decision and the names that key the string columns.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "state/QueLanguage.h"

namespace {

using L = QueLanguage;

// Pins down how the game picks its language and which string names that language's column.
// DecideLanguage weighs an override, a native answer and a list of locales, with FromLocale as the
// mapping for a single locale. The result becomes the original language, which ChangeLang can
// cover for a while, and GetLanguageName turns the effective value into a column name. Both
// settings are static and outlive a test, so the fixture resets them.
class QueLanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        L::ChangeLang(L::QUE_LANGUAGE_NON);
        L::SetOriginalLang(L::QUE_LANGUAGE_EN);
    }
};

// The numbers index the name table, so reordering the enum or the names would pick wrong columns.
// With 42 names the valid indexes run from 0 to 41, and anything outside, such as -1 or 42, is
// named EN.
TEST_F(QueLanguageTest, NamesAndNumbers) {
    EXPECT_EQ(L::name.size(), 42u);
    EXPECT_EQ(L::QUE_LANGUAGE_JA, 0);
    EXPECT_EQ(L::QUE_LANGUAGE_NL, 7);
    EXPECT_EQ(L::QUE_LANGUAGE_FIL, 26);
    EXPECT_EQ(L::QUE_LANGUAGE_EN, 37);
    EXPECT_EQ(L::QUE_LANGUAGE_AR, 41);
    // The trailing blank belongs to the name; a column lookup with plain "NL" would not match it.
    EXPECT_EQ(L::name[L::QUE_LANGUAGE_NL], "NL ");
    EXPECT_EQ(L::name[L::QUE_LANGUAGE_ID_IN], "ID_IN");
    EXPECT_EQ(L::name[L::QUE_LANGUAGE_ZH1], "ZH1");
    EXPECT_EQ(L::GetLanguageName(L::QUE_LANGUAGE(-1)), "EN");
    EXPECT_EQ(L::GetLanguageName(L::QUE_LANGUAGE(42)), "EN");
    EXPECT_EQ(L::GetLanguageName(L::QUE_LANGUAGE(-5)), "EN");
    EXPECT_EQ(L::GetLanguageName(L::QUE_LANGUAGE_AR), "AR");
}

// Upper or lower case, either separator and a suffix such as .UTF-8 make no difference. For
// Chinese a script outranks the region: zh_HK gives ZH1, but zh_Hans_HK gives ZH2.
TEST_F(QueLanguageTest, DeviceLocaleTable) {
    struct Case {
        const char* locale;
        const char* name;
    } cases[] = {
        {"ja_JP", "JA"},        {"ja", "JA"},          {"en_US", "EN"},       {"en-GB", "EN"},    {"nl_NL", "NL "},
        {"nl_BE.UTF-8", "NL "}, {"zh", "ZH2"},         {"zh_CN", "ZH2"},      {"zh_TW", "ZH1"},   {"zh_HK", "ZH1"},
        {"zh-Hant", "ZH1"},     {"zh_Hans_HK", "ZH2"}, {"vi_VN", "EN"},       {"eu_ES", "EN"},    {"be_BY", "EN"},
        {"fo", "EN"},           {"he_IL", "EN"},       {"is", "EN"},          {"id_ID", "ID_IN"}, {"in_ID", "ID_IN"},
        {"nb_NO", "NO"},        {"nn", "NO"},          {"sr_RS@latin", "HR"}, {"hr_HR", "HR"},    {"pt_BR", "PT"},
        {"DE_de", "DE"},        {"fr_CA", "FR"},       {"ar_EG", "AR"},       {"ko_KR", "KO"},    {"th", "TH"},
        {"uk_UA", "UK"},        {"el_GR", "EL"},       {"sw_KE", "EN"},       {"hi_IN", "EN"},    {"fil_PH", "EN"},
        {"ms_MY", "EN"},        {"am_ET", "EN"},       {"zu", "EN"},          {"", "EN"},         {"C", "EN"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(L::GetLanguageName(L::FromLocale(c.locale)), c.name) << "locale '" << c.locale << "'";
}

TEST_F(QueLanguageTest, NativeAnswerOverrideAndLocales) {
    engine::SetLogEcho(false);
    // An empty override means none was given, and nullopt means there is no native answer. A
    // native 26 becomes English outright and does not fall through to ja_JP, whereas -1 does fall
    // through to the locales.
    struct Case {
        const char* what;
        std::string override;
        std::optional<int> native;
        std::vector<std::string> locales;
        int expect;
    } cases[] = {
        {"native Filipino plays English", "", 26, {"ja_JP"}, L::QUE_LANGUAGE_EN},
        {"native Japanese", "", 0, {"en_US"}, L::QUE_LANGUAGE_JA},
        {"native Swahili is kept", "", L::QUE_LANGUAGE_SW, {"en_US"}, L::QUE_LANGUAGE_SW},
        {"native -1 uses the table", "", -1, {"fr_FR"}, L::QUE_LANGUAGE_FR},
        {"native out of range is kept raw", "", 50, {"fr_FR"}, 50},
        {"no native part (desktop)", "", std::nullopt, {"zh_TW", "en_US"}, L::QUE_LANGUAGE_ZH1},
        {"first preferred locale decides", "", std::nullopt, {"vi_VN", "ja_JP"}, L::QUE_LANGUAGE_EN},
        {"no locales at all", "", std::nullopt, {}, L::QUE_LANGUAGE_EN},
        {"--lang beats everything", "JA", 5, {"fr_FR"}, L::QUE_LANGUAGE_JA},
        {"--lang NL without the blank", "NL", std::nullopt, {"en"}, L::QUE_LANGUAGE_NL},
        {"--lang in lower case", "id_in", std::nullopt, {"en"}, L::QUE_LANGUAGE_ID_IN},
        {"unknown --lang is ignored", "XX", std::nullopt, {"de_DE"}, L::QUE_LANGUAGE_DE},
    };
    // The value is compared as a number because a native 50 passes through unchanged; by name it
    // could not be told from English.
    for (const Case& c : cases) EXPECT_EQ(L::DecideLanguage(c.override, c.native, c.locales), c.expect) << c.what;
    engine::SetLogEcho(true);
}

TEST_F(QueLanguageTest, ChangeLanguageWinsWhileSet) {
    L::SetOriginalLang(L::QUE_LANGUAGE_FR);
    EXPECT_EQ(L::GetLanguageName(), "FR");
    L::ChangeLang(L::QUE_LANGUAGE_JA);
    EXPECT_EQ(L::GetLang(), L::QUE_LANGUAGE_JA);
    EXPECT_EQ(L::GetChangeLang(), L::QUE_LANGUAGE_JA);
    // The original language stays stored beneath the override, which is why clearing the override
    // brings FR back.
    EXPECT_EQ(L::GetOriginalLang(), L::QUE_LANGUAGE_FR);
    EXPECT_EQ(L::GetLanguageName(), "JA");
    L::ChangeLang(L::QUE_LANGUAGE_NON);
    EXPECT_EQ(L::GetLanguageName(), "FR");

    // An out-of-range original is returned raw by GetLang and becomes EN only when its name is
    // asked for.
    L::SetOriginalLang(L::QUE_LANGUAGE(50));
    EXPECT_EQ(L::GetLang(), 50);
    EXPECT_EQ(L::GetLanguageName(), "EN");
    L::SetOriginalLang(L::QUE_LANGUAGE_NL);
    EXPECT_EQ(L::GetLanguageName(), "NL ");
    EXPECT_EQ(L::GetLanguageName().size(), 3u);
}

}  // namespace
