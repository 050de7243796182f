// GlobalData: the state that outlives scenes: live save record, flags, settings, strings, voices.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "state/QueJsonFile.h"
#include "state/QueLanguage.h"
#include "state/SaveData.h"
#include "state/StringIndex.h"
#include "state/VoicePack.h"

namespace engine {
class AudioClip;
}

// Main thread only. Setters change the live record in memory; saving is a separate request.
class GlobalData {
public:
    // Bit numbers of the save record's flag array: part of the file format, never renumber.
    enum FLAG_ID : int {
        FLAG_ID_BG066_CLEAR = 0,
        FLAG_ID_BG066_OPEN = 1,
        FLAG_ID_BG014_UP_ITEM = 2,
        FLAG_ID_BG021_SET_ITEM = 3,
        FLAG_ID_BG019_CLEAR = 4,
        FLAG_ID_BG019_OPEN = 5,
        FLAG_ID_BG018_RIGHT_ITEM = 6,
        FLAG_ID_BG016_CLEAR = 7,
        FLAG_ID_BG016_OPEN = 8,
        FLAG_ID_BG017_LEFT_ITEM = 9,
        FLAG_ID_AIR_PARTS_COMP = 10,
        FLAG_ID_BG004_SET_ITEM = 11,
        FLAG_ID_BG020_CLEAR = 12,
        FLAG_ID_BG020_OPEN = 13,
        FLAG_ID_BG018_LEFT_ITEM = 14,
        FLAG_ID_BG001_SET_ITEM = 15,
        FLAG_ID_BG001_OPEN = 16,
        FLAG_ID_BG035_CLEAR = 17,
        FLAG_ID_BG035_OPEN = 18,
        FLAG_ID_BG036_ITEM = 19,
        FLAG_ID_BG030_CLEAR = 20,
        FLAG_ID_BG030_OPEN = 21,
        FLAG_ID_BG031_RIGHT_ITEM = 22,
        FLAG_ID_BG069_CLEAR = 23,
        FLAG_ID_BG069_OPEN = 24,
        FLAG_ID_BG044_LEFT_ITEM = 25,
        FLAG_ID_BG040_WHITE_CLEAR = 26,
        FLAG_ID_BG040_WHITE_OPEN = 27,
        FLAG_ID_BG041_RIGHT_ITEM = 28,
        FLAG_ID_BG058_SET_ITEM = 29,
        FLAG_ID_BG058_OPEN = 30,
        FLAG_ID_BG060_SWITCH_ON = 31,
        FLAG_ID_BG068_CLEAR = 32,
        FLAG_ID_BG068_OPEN = 33,
        FLAG_ID_BG044_RIGHT_ITEM = 34,
        FLAG_ID_BG015_SET_ITEM = 35,
        FLAG_ID_BG015_OPEN = 36,
        FLAG_ID_BG017_RIGHT_ITEM = 37,
        FLAG_ID_BG018_SET_ITEM = 38,
        FLAG_ID_BG067_CLEAR = 39,
        FLAG_ID_BG061_CLEAR = 40,
        FLAG_ID_BG061_OPEN = 41,
        FLAG_ID_BG062_ITEM = 42,
        FLAG_ID_BG056_SET_ITEM = 43,
        FLAG_ID_BG056_OPEN = 44,
        FLAG_ID_BG054_CLEAR = 45,
        FLAG_ID_BG054_OPEN = 46,
        FLAG_ID_BG055_ITEM = 47,
        FLAG_ID_BG025_CLEAR = 48,
        FLAG_ID_BG025_OPEN = 49,
        FLAG_ID_BG026_ITEM = 50,
        FLAG_ID_BG049_SET_ITEM = 51,
        FLAG_ID_BG048_SET_ITEM = 52,
        FLAG_ID_BG027_CLEAR = 53,
        FLAG_ID_BG027_OPEN = 54,
        FLAG_ID_BG028_ITEM = 55,
        FLAG_ID_BG006_SET_ITEM = 56,
        FLAG_ID_BG065_CLEAR = 57,
        FLAG_ID_BG065_OPEN = 58,
        FLAG_ID_BG014_DOWN_ITEM = 59,
        FLAG_ID_BG040_BLACK_CLEAR = 60,
        FLAG_ID_BG040_BLACK_OPEN = 61,
        FLAG_ID_BG041_LEFT_ITEM = 62,
        FLAG_ID_BG052_SET_ITEM = 63,
        FLAG_ID_BG052_OPEN = 64,
        FLAG_ID_CLEAR = 65,
        FLAG_ID_BG061_CLEAR2 = 66,
        FLAG_ID_BG061_OPEN2 = 67,
        FLAG_ID_BG063_ITEM = 68,
        FLAG_ID_BG031_RIGHT_ITEM2 = 69,
        FLAG_ID_BG057_ITEM = 70,
        FLAG_ID_BG031_LEFT_ITEM = 71,
        FLAG_ID_BG034_ITEM = 72,
        FLAG_ID_BG045_ITEM = 73,
        FLAG_ID_BG047_ITEM = 74,
        FLAG_ID_BG011_ITEM = 75,
        FLAG_ID_BG066_CLEAR2 = 76,
        FLAG_ID_BG066_OPEN2 = 77,
        FLAG_ID_BG014_UP_ITEM2 = 78,
        FLAG_ID_BG017_UP_ITEM = 79,
        FLAG_ID_BG039_ITEM = 80,
        FLAG_ID_BG022_ITEM = 81,
        FLAG_ID_SCRIPT_001 = 82,
        FLAG_ID_SCRIPT_002 = 83,
        FLAG_ID_SCRIPT_003 = 84,
        FLAG_ID_SCRIPT_004 = 85,
        FLAG_ID_SCRIPT_SP_001 = 86,
        FLAG_ID_SCRIPT_SP_002 = 87,
        FLAG_MAX = 88,
    };

    struct StringData {
        std::variant<std::string, int> id;  // an identifier, or a help string's number
        std::string data;
        StringData(std::string id_, std::string data_)
            : id(std::in_place_index<0>, std::move(id_)), data(std::move(data_)) {}
        StringData(int id_, std::string data_) : id(std::in_place_index<1>, id_), data(std::move(data_)) {}
    };

    static constexpr const char* STRING_TABLE_ADDRESS = "string";
    static constexpr const char* VOICE_FILE_NAME = "voice.bin";

    // Save record.
    static std::vector<uint8_t> GetSaveBin();
    static void SetSaveData(const SaveData& data);
    static void ResetSaveData();
    static const SaveData& GetSaveData() { return g_saveData; }

    // Progress flags: set one at a time, cleared only all together by ResetSaveData.
    static void SetFlag(FLAG_ID no);
    static bool IsFlag(FLAG_ID no);

    // Settings and marks.
    static void SetBGM(bool on) { g_saveData.bgm = on; }
    static bool GetBGM() { return g_saveData.bgm; }
    static void SetSE(bool on) { g_saveData.se = on; }
    static bool GetSE() { return g_saveData.se; }
    static void SetVoice(bool on) { g_saveData.voice = on; }
    static bool GetVoice() { return g_saveData.voice; }
    static void SetFps(int fps) { g_saveData.fps = fps; }
    static int GetFps() { return g_saveData.fps; }
    static void SetScriptSkipFlag(bool skip) { g_saveData.scriptSkip = skip; }
    static bool IsScriptSkip() { return g_saveData.scriptSkip; }
    // 0 is the answer set before the clear; any other number the one after it.
    static void SetAnswerFlag(int no);
    static bool IsAnswerFlag(int no);
    static void SetMemoSaveFlag() { g_saveData.memoSave = uint8_t(g_saveData.memoSave | 0x01); }
    static bool IsMemoSaveFlag() { return (g_saveData.memoSave & 0x01) != 0; }
    static void SetBgNo(int no) { g_saveData.bgNo = no; }
    static int GetBgNo() { return g_saveData.bgNo; }
    static void SetLangChange(QueLanguage::QUE_LANGUAGE lang) { g_saveData.langChange = lang; }
    static QueLanguage::QUE_LANGUAGE GetLangChange() { return g_saveData.langChange; }
    static bool IsLangChange() { return g_saveData.langChange != QueLanguage::QUE_LANGUAGE_NON; }
    static void SetTitleFirst() { g_titleFirst = false; }
    static bool IsTitleFirst() { return g_titleFirst; }

    // Strings. Init starts loading the table at "string"; IsLoad polls it and builds the lists of
    // the current language once it has arrived (a table that failed to load gives empty lists,
    // logged, rather than a boot that waits for ever).
    static void Init();
    static void Init(const QueTextLoader& loader);
    static bool IsLoad();
    // -1 returns to the device language. Does not save.
    static void ChangeLanguage(QueLanguage::QUE_LANGUAGE lang);
    // "" for an identifier the table does not hold.
    static const std::string& GetStringData(std::string_view id);
    static const std::string& GetHelpStringData(int id);
    static const std::vector<StringData>& StringList() { return g_stringData; }
    // Counts the rebuilds of the string lists (a language change), so texts can follow it.
    static int StringGeneration() { return g_stringGeneration; }
    static const std::vector<StringData>& HelpStringList() { return g_helpStringData; }
    // Forgets the tables and their lists (tests; the game loads them once per run).
    static void ClearStringTables();
    // Fills both lists from a grid for one language, as IsLoad and ChangeLanguage do.
    static void BuildStringLists(const QueJsonFile& file, const std::string& languageName);

    // Voice pack, a zip in the data folder. Failures leave no pack open and say nothing.
    static std::string VoiceFilePath();
    static void InitVoiceAsset();
    static void InitVoiceAsset(const std::string& path);
    // Clips already handed out stay playable; they own their decoded sound.
    static void UnloadVoiceAsset();
    static bool IsVoiceAsset() { return m_voice != nullptr; }
    // The clip's file bytes, before decoding; nothing without a pack or such a clip.
    static std::optional<std::vector<uint8_t>> GetVoiceBytes(std::string_view name);
    // Decoded by the engine's audio; nothing without a pack, such a clip, or decodable data.
    // The pack comes from a server: a clip must pass the header checks and last at most
    // MAX_VOICE_SECONDS (no line of the story is near it) before the decoder sees it.
    static constexpr double MAX_VOICE_SECONDS = 60;
    static std::shared_ptr<engine::AudioClip> GetVoiceData(std::string_view name);
    // The same, unzipped and decoded on the asset worker; done runs on the main thread in a later
    // frame with the clip or nothing. The pack stays readable for the job even if it is closed
    // meanwhile. Without a pack, or without a running engine, done gets nothing at once.
    static void LoadVoiceDataAsync(std::string_view name, std::function<void(std::shared_ptr<engine::AudioClip>)> done);

private:
    static SaveData g_saveData;
    static bool g_titleFirst;
    static std::unique_ptr<QueJsonFile> g_stringDataFile;
    static std::unique_ptr<QueJsonFile> g_stringDataFileTaihi;
    static std::vector<StringData> g_helpStringData;
    static std::vector<StringData> g_stringData;
    static inline int g_stringGeneration = 0;
    static StringIndex g_stringIndex;
    static std::unordered_map<int, size_t> g_helpIndex;
    static bool g_stringLoaded;
    static std::shared_ptr<VoicePack> m_voice;
};
