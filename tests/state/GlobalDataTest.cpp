// GlobalData: flags, settings, and the main string lists built from a grid.
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "engine/Log.h"
#include "state/GlobalData.h"

namespace {

using L = QueLanguage;

// GlobalData is static, so its state outlives a test. Each test starts from a default save, no
// string tables, English as the original language and no language chosen over it.
class GlobalDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        GlobalData::SetSaveData(SaveData());
        GlobalData::ClearStringTables();
        L::SetOriginalLang(L::QUE_LANGUAGE_EN);
        // NON means no override: the original language applies.
        L::ChangeLang(L::QUE_LANGUAGE_NON);
    }
    void TearDown() override {
        GlobalData::ClearStringTables();
        L::ChangeLang(L::QUE_LANGUAGE_NON);
        engine::SetLogEcho(true);
    }

    // Loads a grid through the asset seam, the way the boot scene does.
    void LoadGrid(const std::string& json) {
        // The test holds the text and decides when it arrives or fails.
        auto text = std::make_shared<ManualText>();
        GlobalData::Init(ManualLoader(text));
        EXPECT_EQ(text->address, "string");
        text->Arrive(json);
        // IsLoad() is more than a query: the call after the text has arrived builds the lists. A
        // failed ASSERT here leaves only this helper, not the test that called it.
        ASSERT_TRUE(GlobalData::IsLoad());
    }
};

TEST_F(GlobalDataTest, SetFlagTouchesOnlyItsBitAndResetClearsAll) {
    // Switched off so that the end of the test can show that a reset keeps the settings.
    GlobalData::SetBGM(false);
    GlobalData::SetFlag(GlobalData::FLAG_ID_CLEAR);
    for (int f = 0; f < GlobalData::FLAG_MAX; ++f)
        EXPECT_EQ(GlobalData::IsFlag(GlobalData::FLAG_ID(f)), f == GlobalData::FLAG_ID_CLEAR) << "flag " << f;
    // Flags are packed from byte 13 of the save block, lowest bit first. Flag 65 is 8 * 8 + 1, so
    // bit 1 of byte 13 + 8 = 21, which is 0x02.
    EXPECT_EQ(GlobalData::GetSaveBin()[21], 0x02);
    GlobalData::SetFlag(GlobalData::FLAG_ID_SCRIPT_SP_002);
    // Flag 87 is 10 * 8 + 7, so bit 7 of byte 13 + 10 = 23.
    EXPECT_EQ(GlobalData::GetSaveBin()[23], 0x80);
    GlobalData::SetBgNo(33);
    GlobalData::ResetSaveData();
    EXPECT_FALSE(GlobalData::IsFlag(GlobalData::FLAG_ID_CLEAR));
    EXPECT_FALSE(GlobalData::IsFlag(GlobalData::FLAG_ID_SCRIPT_SP_002));
    // The background number goes back to its default along with the flags, while the music setting
    // survives.
    EXPECT_EQ(GlobalData::GetBgNo(), 1);
    EXPECT_FALSE(GlobalData::GetBGM());
}

// A flag's number is its bit position in the save block, so inserting or reordering flags would
// change the meaning of existing saves. New ones can only go at the end.
TEST_F(GlobalDataTest, FlagNumbersAreTheFileFormat) {
    EXPECT_EQ(GlobalData::FLAG_ID_BG066_CLEAR, 0);
    EXPECT_EQ(GlobalData::FLAG_ID_BG014_DOWN_ITEM, 59);
    EXPECT_EQ(GlobalData::FLAG_ID_CLEAR, 65);
    EXPECT_EQ(GlobalData::FLAG_ID_BG022_ITEM, 81);
    EXPECT_EQ(GlobalData::FLAG_ID_SCRIPT_SP_002, 87);
    EXPECT_EQ(GlobalData::FLAG_MAX, 88);
}

TEST_F(GlobalDataTest, SettingAccessorsReachTheRecord) {
    // Lambdas without captures convert to these plain function pointers. In the answer cases,
    // index 0 means answer1 and the other indexes tried, 1, 5 and 7, all mean answer2, for setting
    // and for reading.
    struct Case {
        const char* what;
        void (*set)();
        bool (*check)(const SaveData&);
    } cases[] = {
        {"bgm", [] { GlobalData::SetBGM(false); }, [](const SaveData& d) { return !d.bgm && !GlobalData::GetBGM(); }},
        {"se", [] { GlobalData::SetSE(false); }, [](const SaveData& d) { return !d.se && !GlobalData::GetSE(); }},
        {"voice", [] { GlobalData::SetVoice(false); },
         [](const SaveData& d) { return !d.voice && !GlobalData::GetVoice(); }},
        {"fps unclamped", [] { GlobalData::SetFps(9); },
         [](const SaveData& d) { return d.fps == 9 && GlobalData::GetFps() == 9; }},
        {"script skip", [] { GlobalData::SetScriptSkipFlag(true); },
         [](const SaveData& d) { return d.scriptSkip && GlobalData::IsScriptSkip(); }},
        {"bg no", [] { GlobalData::SetBgNo(25); },
         [](const SaveData& d) { return d.bgNo == 25 && GlobalData::GetBgNo() == 25; }},
        {"lang change", [] { GlobalData::SetLangChange(L::QUE_LANGUAGE_JA); },
         [](const SaveData& d) {
             // Japanese has the value 0, so a stored 0 must count as a chosen language and not as
             // none.
             return d.langChange == 0 && GlobalData::GetLangChange() == 0 && GlobalData::IsLangChange();
         }},
        {"answer 0", [] { GlobalData::SetAnswerFlag(0); },
         [](const SaveData& d) { return d.answer1 && !d.answer2 && GlobalData::IsAnswerFlag(0); }},
        {"answer 1", [] { GlobalData::SetAnswerFlag(1); },
         [](const SaveData& d) { return !d.answer1 && d.answer2 && GlobalData::IsAnswerFlag(5); }},
        {"answer 7", [] { GlobalData::SetAnswerFlag(7); },
         [](const SaveData& d) { return !d.answer1 && d.answer2 && !GlobalData::IsAnswerFlag(0); }},
    };
    for (const Case& c : cases) {
        // A fresh record for each case; otherwise answer1 from one case would still be set when
        // the next expects it clear.
        GlobalData::SetSaveData(SaveData());
        c.set();
        EXPECT_TRUE(c.check(GlobalData::GetSaveData())) << c.what;
        // A setter never saves, but the next save block carries it.
        auto back = SaveData::SaveDataFromByte(GlobalData::GetSaveBin());
        EXPECT_TRUE(c.check(*back)) << c.what << " after a round trip";
    }
}

TEST_F(GlobalDataTest, DefaultsAndMarks) {
    EXPECT_TRUE(GlobalData::GetBGM());
    EXPECT_TRUE(GlobalData::GetSE());
    EXPECT_TRUE(GlobalData::GetVoice());
    EXPECT_EQ(GlobalData::GetFps(), 1);
    EXPECT_FALSE(GlobalData::IsLangChange());
    EXPECT_FALSE(GlobalData::IsAnswerFlag(0));
    EXPECT_FALSE(GlobalData::IsAnswerFlag(1));

    SaveData d;
    // Bit 2 is set and bit 0 is not. The memo mark looks at bit 0 alone, and setting it keeps the
    // other bits: 0x04 | 0x01 = 0x05.
    d.memoSave = 0x04;
    GlobalData::SetSaveData(d);
    EXPECT_FALSE(GlobalData::IsMemoSaveFlag());
    GlobalData::SetMemoSaveFlag();
    EXPECT_EQ(GlobalData::GetSaveData().memoSave, 0x05);
    EXPECT_TRUE(GlobalData::IsMemoSaveFlag());

    EXPECT_TRUE(GlobalData::IsTitleFirst());
    // Despite its name, this ends the first-time state: IsTitleFirst() is true until it is called.
    GlobalData::SetTitleFirst();
    EXPECT_FALSE(GlobalData::IsTitleFirst());
}

// The first row names the columns, and each later row is an identifier with its texts. The rows
// cover a duplicate, a valid help number, two malformed help identifiers, and one that holds
// ST_HELP but does not start with it.
constexpr const char* kGrid = R"([
  ["ID", "JA", "EN", "FR"],
  ["ST_YES", "はい", "Yes", "Oui"],
  ["ST_YES", "はい2", "Yes again", "Oui encore"],
  ["ST_HELP012", "ヘルプ", "Help twelve", "Aide"],
  ["ST_HELPX01", "x", "broken help", "x"],
  ["ST_HELP01", "x", "too short", "x"],
  ["MY_ST_HELP001", "普通", "ordinary", "normal"],
  ["ST_NO", "いいえ", "No", "Non"]
])";

TEST_F(GlobalDataTest, IsLoadWaitsForTheAssetAndBuildsOnce) {
    auto text = std::make_shared<ManualText>();
    EXPECT_FALSE(GlobalData::IsLoad());  // nothing started
    GlobalData::Init(ManualLoader(text));
    EXPECT_FALSE(GlobalData::IsLoad());
    // Asking again while the text is still on its way must neither end the load nor build
    // anything.
    EXPECT_FALSE(GlobalData::IsLoad());
    EXPECT_TRUE(GlobalData::StringList().empty());
    text->Arrive(kGrid);
    EXPECT_TRUE(GlobalData::IsLoad());
    // The address is kept because a rebuild would give the same text and go unnoticed by comparing
    // strings.
    const std::string* first = &GlobalData::GetStringData("ST_NO");
    EXPECT_TRUE(GlobalData::IsLoad());
    EXPECT_EQ(&GlobalData::GetStringData("ST_NO"), first) << "lists were rebuilt";
    EXPECT_EQ(*first, "No");
}

TEST_F(GlobalDataTest, GridRules) {
    LoadGrid(kGrid);
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Yes") << "the first of two rows wins";
    // Help rows go to a list of their own, found by number: ST_HELP012 is help 12 and cannot be
    // reached by its identifier.
    EXPECT_EQ(GlobalData::GetStringData("ST_HELP012"), "");
    EXPECT_EQ(GlobalData::GetHelpStringData(12), "Help twelve");
    EXPECT_EQ(GlobalData::GetStringData("MY_ST_HELP001"), "ordinary");
    EXPECT_EQ(GlobalData::GetStringData("ST_MISSING"), "");
    // Neither ST_HELP01, with too few digits, nor MY_ST_HELP001, with the prefix in the wrong
    // place, counts as help 1. Unknown entries give an empty string.
    EXPECT_EQ(GlobalData::GetHelpStringData(1), "");
    // Malformed help identifiers belong to neither list.
    EXPECT_EQ(GlobalData::GetStringData("ST_HELPX01"), "");
    EXPECT_EQ(GlobalData::GetStringData("ST_HELP01"), "");
    EXPECT_EQ(GlobalData::HelpStringList().size(), 1u);
    // Both ST_YES rows stay in the list and the lookup takes the first; with MY_ST_HELP001 and
    // ST_NO that makes four.
    EXPECT_EQ(GlobalData::StringList().size(), 4u);
}

TEST_F(GlobalDataTest, SwitchToJapaneseAndBack) {
    L::SetOriginalLang(L::QUE_LANGUAGE_FR);
    LoadGrid(kGrid);
    EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "Non");
    // One call records the choice in the save data, switches the current language and refills both
    // lists from the table already loaded.
    GlobalData::ChangeLanguage(L::QUE_LANGUAGE_JA);
    EXPECT_TRUE(GlobalData::IsLangChange());
    EXPECT_EQ(GlobalData::GetLangChange(), L::QUE_LANGUAGE_JA);
    EXPECT_EQ(L::GetLang(), L::QUE_LANGUAGE_JA);
    EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "いいえ");
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "はい");
    EXPECT_EQ(GlobalData::GetHelpStringData(12), "ヘルプ");
    // Dropping the choice returns to the original language, French here, and not to English.
    GlobalData::ChangeLanguage(L::QUE_LANGUAGE_NON);
    EXPECT_FALSE(GlobalData::IsLangChange());
    EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "Non");
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Oui");
    EXPECT_EQ(GlobalData::GetHelpStringData(12), "Aide");
}

TEST_F(GlobalDataTest, MissingLanguageColumnFallsBackToEnglish) {
    // The grid has no Korean column, so the EN column is used.
    L::SetOriginalLang(L::QUE_LANGUAGE_KO);
    LoadGrid(kGrid);
    EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "No");
    // The stored language of a save points at a column the table lacks.
    GlobalData::ChangeLanguage(L::QUE_LANGUAGE(77));
    EXPECT_EQ(GlobalData::GetStringData("ST_YES"), "Yes");
}

TEST_F(GlobalDataTest, ChangeLanguageBeforeTheTableArrives) {
    auto text = std::make_shared<ManualText>();
    GlobalData::Init(ManualLoader(text));
    // With no table yet, the choice is only remembered; the lists are built in Japanese once the
    // text is there.
    GlobalData::ChangeLanguage(L::QUE_LANGUAGE_JA);
    text->Arrive(kGrid);
    ASSERT_TRUE(GlobalData::IsLoad());
    EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "いいえ");
}

// IsLoad() says that loading is over, not that it succeeded. If a bad table kept it false, whoever
// waits for it would never get on; lookups simply give empty strings.
TEST_F(GlobalDataTest, ABrokenTableStillEndsTheLoad) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
    } cases[] = {
        {"asset missing", std::nullopt},
        {"not json", std::string("[[\"ID\", \"EN\"], [\"ST_NO\"")},
        {"not an array", std::string(R"({"ST_NO": "No"})")},
        {"no EN column either", std::string(R"([["ID", "XX"], ["ST_NO", "No"]])")},
    };
    for (const Case& c : cases) {
        // Forgets the finished load of the previous case, which would otherwise answer for this
        // one.
        GlobalData::ClearStringTables();
        auto text = std::make_shared<ManualText>();
        GlobalData::Init(ManualLoader(text));
        if (c.text) text->Arrive(*c.text);
        else text->Fail();
        EXPECT_TRUE(GlobalData::IsLoad()) << c.what;
        EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "") << c.what;
        GlobalData::ChangeLanguage(L::QUE_LANGUAGE_JA);  // must not crash
        EXPECT_EQ(GlobalData::GetStringData("ST_NO"), "") << c.what;
        // Takes the override back so that the next case starts in the original language again.
        GlobalData::ChangeLanguage(L::QUE_LANGUAGE_NON);
    }
}

// No pack is written to the folder, so opening it must leave the voices absent: lookups return
// nothing, and unloading is allowed with nothing loaded.
TEST_F(GlobalDataTest, VoiceWithoutAPack) {
    ScratchDir dir;
    GlobalData::InitVoiceAsset(dir / "voice.bin");
    EXPECT_FALSE(GlobalData::IsVoiceAsset());
    EXPECT_FALSE(GlobalData::GetVoiceBytes("boy01"));
    GlobalData::UnloadVoiceAsset();
    EXPECT_FALSE(GlobalData::IsVoiceAsset());
}

}  // namespace
