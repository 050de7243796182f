/*
 * Converts the save record to a fixed 37-byte block and back, using the offsets below for both
 * directions. The integers go through QueMain's little-endian helpers, and the switches share one
 * option byte. The longer layout only appends the language to the older one, so a single reader
 * handles both and decides by length.
 */
#include "state/SaveData.h"

#include <algorithm>

#include "state/QueMain.h"

namespace {
constexpr int kBgNoAt = 0;
constexpr int kBgmAt = 8;
constexpr int kSeAt = 9;
constexpr int kFpsAt = 10;
constexpr int kOptionAt = 11;
constexpr int kMemoAt = 12;
constexpr int kFlagAt = 13;
// 13 + 160 / 8 = 33, so a change of FLAG_MAX moves the language and trips the asserts below.
constexpr int kLangAt = kFlagAt + GLOBAL_DATA_CONST::FLAG_MAX / 8;  // 33
static_assert(kLangAt == SaveData::OldSaveDataByteSize());
static_assert(kLangAt + 4 == SaveData::SaveDataByteSize());
}  // namespace

void SaveData::ResetSaveData() {
    bgNo = 1;
    flag.fill(0);
}

std::vector<uint8_t> SaveData::SaveDataToByte(const SaveData& data) {
    std::vector<uint8_t> bin(size_t(SaveDataByteSize()), 0);
    SetByteFromInt(bin, data.bgNo, kBgNoAt);
    bin[kBgmAt] = data.bgm ? 1 : 0;
    bin[kSeAt] = data.se ? 1 : 0;
    // Only the low byte survives: 300 would come back as 44.
    bin[kFpsAt] = uint8_t(uint32_t(data.fps) & 0xFF);
    // Answer 1 and script skip set with voices on give 0x01 | 0x08 = 0x09.
    uint8_t option = 0;
    if (data.answer1) option |= OPTION_ANSWER1;
    if (data.answer2) option |= OPTION_ANSWER2;
    if (!data.voice) option |= OPTION_VOICE_OFF;
    if (data.scriptSkip) option |= OPTION_SCRIPT_SKIP;
    bin[kOptionAt] = option;
    bin[kMemoAt] = data.memoSave;
    std::copy(data.flag.begin(), data.flag.end(), bin.begin() + kFlagAt);
    SetByteFromInt(bin, data.langChange, kLangAt);
    return bin;
}

std::optional<SaveData> SaveData::SaveDataFromByte(std::span<const uint8_t> bin) {
    // The fixed offsets below index without further checks, so this test must come first.
    if (bin.size() < size_t(OldSaveDataByteSize())) return std::nullopt;
    SaveData d;
    d.bgNo = SetByteToInt(bin, kBgNoAt);
    d.bgm = bin[kBgmAt] != 0;
    d.se = bin[kSeAt] != 0;
    d.fps = bin[kFpsAt];
    uint8_t option = bin[kOptionAt];
    d.answer1 = (option & OPTION_ANSWER1) != 0;
    d.answer2 = (option & OPTION_ANSWER2) != 0;
    d.voice = (option & OPTION_VOICE_OFF) == 0;
    d.scriptSkip = (option & OPTION_SCRIPT_SKIP) != 0;
    d.memoSave = bin[kMemoAt];
    std::copy_n(bin.begin() + kFlagAt, d.flag.size(), d.flag.begin());
    // A block of 33 to 36 bytes has no complete language field and leaves langChange at
    // QUE_LANGUAGE_NON.
    if (bin.size() >= size_t(SaveDataByteSize())) d.langChange = QueLanguage::QUE_LANGUAGE(SetByteToInt(bin, kLangAt));
    return d;
}

void SaveData::SetByteFromInt(std::span<uint8_t> bin, int32_t set, int bin_no) {
    QueMain::SetByteFromInt(bin, set, bin_no);
}

int32_t SaveData::SetByteToInt(std::span<const uint8_t> bin, int bin_no) { return QueMain::GetByteToInt(bin, bin_no); }
