// The save block byte by byte, and the bit and integer helpers it stands on.
#include <gtest/gtest.h>

#include <vector>

#include "state/QueMain.h"
#include "state/SaveData.h"

namespace {

// Holds the save format in place: each stored field has a fixed position in a 37-byte block, and
// the expected bytes are written out by hand. DefaultBlock is the reference that tests alter at
// single positions and compare with SaveDataToByte, while SaveDataFromByte is checked by reading
// such blocks back. An older 33-byte layout without the language must stay readable. The later
// tests cover the QueMain helpers for bits, little-endian integers, digit strings and dates.
std::vector<uint8_t> DefaultBlock() {
    std::vector<uint8_t> b(37, 0);
    // Low byte of bgNo, which is stored little-endian in bytes 0 to 3, so the default is 1.
    b[0] = 1;
    // Bytes 8 and 9 are the bgm and se switches, both on, and byte 10 is fps.
    b[8] = 1;
    b[9] = 1;
    b[10] = 1;
    // Four 0xFF bytes are the 32-bit value -1, meaning no changed language.
    b[33] = b[34] = b[35] = b[36] = 0xFF;
    return b;
}

TEST(SaveDataLayout, DefaultsSerialiseToTheDocumentedBlock) {
    EXPECT_EQ(SaveData::SaveDataToByte(SaveData()), DefaultBlock());
}

// The voice bit is stored inverted: 0x04 means voices off, so a zero byte stands for voices on.
// Voices off with script skip is 0x04 + 0x08 = 0x0C.
TEST(SaveDataLayout, OptionBits) {
    struct Case {
        const char* what;
        bool answer1, answer2, voice, scriptSkip;
        uint8_t byte11;
    } cases[] = {
        {"all off, voices on", false, false, true, false, 0x00},
        {"answer1", true, false, true, false, 0x01},
        {"answer2", false, true, true, false, 0x02},
        {"voices off", false, false, false, false, 0x04},
        {"script skip", false, false, true, true, 0x08},
        {"voices off and skip", false, false, false, true, 0x0C},
        {"everything", true, true, false, true, 0x0F},
    };
    for (const Case& c : cases) {
        SaveData d;
        d.answer1 = c.answer1;
        d.answer2 = c.answer2;
        d.voice = c.voice;
        d.scriptSkip = c.scriptSkip;
        std::vector<uint8_t> b = SaveData::SaveDataToByte(d);
        EXPECT_EQ(b[11], c.byte11) << c.what;
        auto back = SaveData::SaveDataFromByte(b);
        ASSERT_TRUE(back) << c.what;
        EXPECT_EQ(back->answer1, c.answer1) << c.what;
        EXPECT_EQ(back->answer2, c.answer2) << c.what;
        EXPECT_EQ(back->voice, c.voice) << c.what;
        EXPECT_EQ(back->scriptSkip, c.scriptSkip) << c.what;
    }
}

// Flag n goes to byte 13 + n / 8, bit n % 8. Flag 65 gives byte 21 and bit 1, so 0x02; flag 159
// gives byte 32 and bit 7, the last bit before the language.
TEST(SaveDataLayout, FlagBitsLandInTheirBytes) {
    struct Case {
        int flag;
        size_t byte;
        uint8_t bit;
    } cases[] = {{0, 13, 0x01}, {7, 13, 0x80}, {8, 14, 0x01}, {65, 21, 0x02}, {87, 23, 0x80}, {159, 32, 0x80}};
    for (const Case& c : cases) {
        SaveData d;
        QueMain::SetBitArray(d.flag, c.flag);
        std::vector<uint8_t> b = SaveData::SaveDataToByte(d);
        std::vector<uint8_t> expect = DefaultBlock();
        expect[c.byte] = c.bit;
        // Comparing the whole block also catches a flag that spills into a neighbouring field.
        EXPECT_EQ(b, expect) << "flag " << c.flag;
        auto back = SaveData::SaveDataFromByte(b);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->flag, d.flag) << "flag " << c.flag;
    }
}

TEST(SaveDataLayout, EveryFieldRoundTrips) {
    SaveData d;
    // Four different bytes make the order visible: 0x78 must come first and 0x12 last.
    d.bgNo = 0x12345678;
    d.bgm = false;
    d.se = false;
    d.fps = 3;
    d.memoSave = 0xA5;
    d.langChange = QueLanguage::QUE_LANGUAGE_NL;
    // Gives neighbouring flag bytes different values (1, 14, 27 and so on), so a shifted or
    // swapped copy would show.
    for (size_t i = 0; i < d.flag.size(); ++i) d.flag[i] = uint8_t(i * 13 + 1);
    std::vector<uint8_t> b = SaveData::SaveDataToByte(d);
    EXPECT_EQ(b[0], 0x78);
    EXPECT_EQ(b[3], 0x12);
    EXPECT_EQ(b[33], 7);
    EXPECT_EQ(b[36], 0);
    auto back = SaveData::SaveDataFromByte(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bgNo, d.bgNo);
    EXPECT_FALSE(back->bgm);
    EXPECT_FALSE(back->se);
    EXPECT_EQ(back->fps, 3);
    EXPECT_EQ(back->memoSave, 0xA5);
    EXPECT_EQ(back->langChange, QueLanguage::QUE_LANGUAGE_NL);
    EXPECT_EQ(back->flag, d.flag);
    EXPECT_EQ(back->version, 1000);
    // Writing the loaded data again must give the same bytes, which covers the stored fields as a
    // whole.
    EXPECT_EQ(SaveData::SaveDataToByte(*back), b);
}

// Lengths around the two layouts; bytes past what a layout holds are sentinels that must not count.
TEST(SaveDataLayout, BlockLengths) {
    // 33 bytes is the old layout and 37 the new one. Lengths 34 and 36 hold an incomplete
    // language, so they read as the old layout with -1; longer blocks read as the new one.
    struct Case {
        size_t length;
        bool readable;
        int langChange;
    } cases[] = {{0, false, 0},  {1, false, 0}, {32, false, 0}, {33, true, -1}, {34, true, -1},
                 {36, true, -1}, {37, true, 5}, {38, true, 5},  {100, true, 5}};
    for (const Case& c : cases) {
        std::vector<uint8_t> full = DefaultBlock();
        full[0] = 42;
        // Language 5 in little-endian form; cut to 36 bytes, the block still contains the 5, which
        // must then be ignored.
        full[33] = 5;
        full[34] = full[35] = full[36] = 0;
        full.resize(100, 0xEE);
        std::vector<uint8_t> block(full.begin(), full.begin() + long(c.length));
        auto d = SaveData::SaveDataFromByte(block);
        ASSERT_EQ(bool(d), c.readable) << "length " << c.length;
        // An unreadable block gives an empty result, so there are no fields to compare.
        if (!d) continue;
        EXPECT_EQ(d->bgNo, 42) << "length " << c.length;
        EXPECT_EQ(d->langChange, c.langChange) << "length " << c.length;
        // Whatever length was read, writing gives the new layout.
        EXPECT_EQ(SaveData::SaveDataToByte(*d).size(), 37u) << "length " << c.length;
    }
}

TEST(SaveDataLayout, OldLayoutMigratesToTheNewOne) {
    std::vector<uint8_t> old = DefaultBlock();
    // Cuts off the four language bytes, which is the whole difference between the two layouts.
    old.resize(33);
    old[0] = 9;
    auto d = SaveData::SaveDataFromByte(old);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->langChange, QueLanguage::QUE_LANGUAGE_NON);
    std::vector<uint8_t> expect = DefaultBlock();
    expect[0] = 9;
    EXPECT_EQ(SaveData::SaveDataToByte(*d), expect);
}

// Odd values are accepted on reading, but what is written afterwards has a single form for each
// setting.
TEST(SaveDataLayout, LooseValuesAreNormalisedOnTheWayBack) {
    std::vector<uint8_t> b = DefaultBlock();
    b[4] = b[5] = b[6] = b[7] = 0x99;  // reserved
    b[8] = 0x7F;                       // any non-zero is on
    b[9] = 0x00;
    b[11] = 0xF0 | 0x08;  // unknown bits with script skip
    auto d = SaveData::SaveDataFromByte(b);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->bgm);
    EXPECT_FALSE(d->se);
    EXPECT_TRUE(d->scriptSkip);
    // 0xF8 leaves bit 0x04 clear, and because that bit is inverted the voices are on.
    EXPECT_TRUE(d->voice);
    EXPECT_FALSE(d->answer1);
    std::vector<uint8_t> again = SaveData::SaveDataToByte(*d);
    // The OR is zero only if all four bytes are zero, so reserved content is not carried over.
    EXPECT_EQ(again[4] | again[5] | again[6] | again[7], 0);
    EXPECT_EQ(again[8], 1);
    // Bits 0xF0 have no field to live in, so they are lost and only script skip comes back.
    EXPECT_EQ(again[11], 0x08);
}

TEST(SaveDataLayout, FpsKeepsItsLowByteOnly) {
    SaveData d;
    // 258 is 0x102; the single byte keeps 0x02 and the rest is lost without an error.
    d.fps = 258;
    EXPECT_EQ(SaveData::SaveDataToByte(d)[10], 2);
    std::vector<uint8_t> b = DefaultBlock();
    b[10] = 0xFF;
    EXPECT_EQ(SaveData::SaveDataFromByte(b)->fps, 255);  // unsigned, as stored
}

// Loading does not check ranges: a negative bgNo and a language number outside the table come back
// unchanged, so code using them has to cope.
TEST(SaveDataLayout, ContentIsTakenAsStored) {
    SaveData d;
    d.bgNo = -7;
    d.langChange = QueLanguage::QUE_LANGUAGE(99);
    auto back = SaveData::SaveDataFromByte(SaveData::SaveDataToByte(d));
    EXPECT_EQ(back->bgNo, -7);
    EXPECT_EQ(back->langChange, 99);
}

TEST(SaveDataLayout, ResetKeepsSettings) {
    SaveData d;
    d.bgNo = 40;
    d.flag.fill(0xFF);
    d.bgm = false;
    d.se = false;
    d.voice = false;
    d.fps = 3;
    d.answer1 = d.answer2 = d.scriptSkip = true;
    d.memoSave = 1;
    d.langChange = QueLanguage::QUE_LANGUAGE_JA;
    // Copied before the reset, so the expected data carries the settings and differs just in bgNo
    // and the flags.
    SaveData expect = d;
    d.ResetSaveData();
    expect.bgNo = 1;
    expect.flag.fill(0);
    EXPECT_EQ(SaveData::SaveDataToByte(d), SaveData::SaveDataToByte(expect));
}

TEST(QueMainTest, NumberStrings) {
    // zero is the exact number of digits: shorter numbers are padded and larger ones become the
    // largest value that fits, so 1234 in 3 digits gives 999. Zero digits give an empty string.
    // The last case asks for 12 digits of the largest int, where a limit worked out in 32 bits
    // would overflow.
    struct Case {
        int num, zero, radix;
        const char* expect;
    } cases[] = {{7, 3, 10, "007"}, {42, 2, 10, "42"}, {1234, 3, 10, "999"}, {255, 2, 16, "ff"},
                 {5, 0, 10, ""},    {0, 0, 16, ""},    {0, 3, 10, "000"},    {5, 4, 2, "0101"},
                 {64, 3, 8, "100"}, {1, 1, 10, "1"},   {12, 1, 10, "9"},     {2147483647, 12, 10, "002147483647"}};
    for (const Case& c : cases)
        EXPECT_EQ(QueMain::QueNumberString(c.num, c.zero, c.radix), c.expect)
            << c.num << " with " << c.zero << " digits in base " << c.radix;
}

TEST(QueMainTest, IntegerPacking) {
    // The 0xFF bytes show the signs: two or three of them read as positive numbers, four as -1.
    std::vector<uint8_t> b = {0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03};
    EXPECT_EQ(QueMain::GetByteToShort(b, 0), 65535);
    EXPECT_EQ(QueMain::GetByteToInt(b, 0), -1);
    EXPECT_EQ(QueMain::GetByteTo3Byte(b, 0), 16777215);
    EXPECT_EQ(QueMain::GetByteTo3Byte(b, 4), 0x030201);
    // Past the end reads as zero bytes, not beyond the array.
    EXPECT_EQ(QueMain::GetByteToInt(b, 5), 0x0302);
    // An offset completely past the end is allowed and gives 0.
    EXPECT_EQ(QueMain::GetByteToInt(b, 100), 0);
    QueMain::SetByteFromInt(b, -2, 0);
    EXPECT_EQ(b[0], 0xFE);
    // Despite its name, SetByteToInt reads: it returns the value that was just written.
    EXPECT_EQ(SaveData::SetByteToInt(b, 0), -2);
    QueMain::SetByteFromInt(b, 0x11223344, 5);  // only the two bytes that fit
    EXPECT_EQ(b[5], 0x44);
    EXPECT_EQ(b[6], 0x33);
    // Writing over the end does not make the vector grow.
    EXPECT_EQ(b.size(), 7u);
}

TEST(QueMainTest, BitArrays) {
    std::vector<uint8_t> bytes(4, 0);
    // Bit 9 is byte 1, bit 1, hence 0x02.
    QueMain::SetBitArray(bytes, 9);
    EXPECT_EQ(bytes[1], 0x02);
    EXPECT_TRUE(QueMain::GetBitArray(bytes, 9));
    EXPECT_FALSE(QueMain::GetBitArray(bytes, 8));
    QueMain::SetBitArray(bytes, 8);
    // Clearing bit 9 must leave its neighbour 8 set, so the byte is 0x01 and not 0.
    QueMain::UnsetBitArray(bytes, 9);
    EXPECT_EQ(bytes[1], 0x01);
    QueMain::SetBitArray(bytes, 32);  // outside: ignored
    EXPECT_FALSE(QueMain::GetBitArray(bytes, 32));
    EXPECT_FALSE(QueMain::GetBitArray(bytes, -1));

    std::vector<int32_t> ints(2, 0);
    // An int element holds 32 bits, so 33 is element 1, bit 1; the same index in a byte array
    // would be byte 4.
    QueMain::SetBitArray(ints, 33);
    EXPECT_EQ(ints[1], 0x02);
    // Bit 31 is the sign bit, so the element turns negative and reading it back must still find
    // the bit.
    QueMain::SetBitArray(ints, 31);
    EXPECT_EQ(ints[0], int32_t(0x80000000u));
    EXPECT_TRUE(QueMain::GetBitArray(ints, 31));
    QueMain::UnsetBitArray(ints, 33);
    EXPECT_EQ(ints[1], 0);
}

TEST(QueMainTest, AddDays) {
    QueMain::Date t{};
    EXPECT_EQ(QueMain::QueAddDays(t, 2) - t, std::chrono::hours(48));
    // A negative count goes back in time; a day is a plain 24 hours.
    EXPECT_EQ(QueMain::QueAddDays(t, -1) - t, std::chrono::hours(-24));
}

}  // namespace
