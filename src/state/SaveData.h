// SaveData: the one persistent record and its 37-byte "save.bin" block (33-byte blocks still read).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "state/QueLanguage.h"

class GLOBAL_DATA_CONST {
public:
    static constexpr const char* SAVE_DATA_FILE_NAME = "save.bin";
    // Capacity of the flag bit array in bits; GlobalData::FLAG_MAX counts the flags in use.
    static constexpr int FLAG_MAX = 160;
};

class SaveData {
public:
    int32_t version = 1000;  // never stored
    int32_t bgNo = 1;
    std::array<uint8_t, GLOBAL_DATA_CONST::FLAG_MAX / 8> flag{};
    bool bgm = true;
    bool se = true;
    bool voice = true;
    QueLanguage::QUE_LANGUAGE langChange = QueLanguage::QUE_LANGUAGE_NON;
    bool answer1 = false;
    bool answer2 = false;
    bool scriptSkip = false;
    uint8_t memoSave = 0;  // bit 0: memo saving unlocked; other bits kept as read
    int32_t fps = 1;

    // New game: back to view 1 with every flag clear; settings and unlocks stay.
    void ResetSaveData();

    static std::vector<uint8_t> SaveDataToByte(const SaveData& data);
    // Nothing for a block shorter than the first layout; content is taken as stored.
    static std::optional<SaveData> SaveDataFromByte(std::span<const uint8_t> bin);

    static void SetByteFromInt(std::span<uint8_t> bin, int32_t set, int bin_no);
    // Reads (despite the name) four bytes at bin_no as a signed little-endian value.
    static int32_t SetByteToInt(std::span<const uint8_t> bin, int bin_no);

    static constexpr int OldSaveDataByteSize() { return 33; }
    static constexpr int SaveDataByteSize() { return 37; }
    // The longest "save.bin" that is read: the block with room for a few more bytes of a later
    // layout (bytes beyond 37 are ignored). A longer file is no save and reads as damaged.
    static constexpr size_t MAX_FILE_BYTES = 64;

    // Byte 11 of the block.
    static constexpr uint8_t OPTION_ANSWER1 = 0x01;
    static constexpr uint8_t OPTION_ANSWER2 = 0x02;
    static constexpr uint8_t OPTION_VOICE_OFF = 0x04;  // inverted so that a zero byte means voices on
    static constexpr uint8_t OPTION_SCRIPT_SKIP = 0x08;
};
