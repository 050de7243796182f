// The slot files: 3 bytes a pixel, exact-size loads, short files ignored, alpha kept.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ui/RawImage.h"
#include "game/Memo.h"
#include "game/MemoSlot.h"
#include "state/QueFile.h"

namespace {

using engine::RawImage;

// Checks the conversion between a canvas's packed pixels and the bytes of a slot file, and the
// packing of the pen colour. Pictures are built in memory, passed through EncodeSlot or
// DecodeSlot, and compared whole or by single channels. The last test sends the bytes through a
// real file, so encoder, file layer and decoder are checked together.
TEST(MemoSlot, FileNames) {
    EXPECT_EQ(memo::SlotFileName(0), "memo0.bin");
    EXPECT_EQ(memo::SlotFileName(9), "memo9.bin");
}

TEST(MemoSlot, EncodesRedGreenBlueInPixelOrder) {
    std::vector<uint32_t> pic = {RawImage::Pack(1, 2, 3, 200), RawImage::Pack(250, 128, 0, 255)};
    EXPECT_EQ(memo::EncodeSlot(pic), (std::vector<uint8_t>{1, 2, 3, 250, 128, 0}));
}

TEST(MemoSlot, PenColourBytesAreCutTowardZero) {
    uint8_t r, g, b, a;
    // Each channel is multiplied by 255 and the fraction dropped: 0.5 gives 127.5 and so 127,
    // 0.999 gives 254.745 and so 254. Rounding would give 128 and 255.
    RawImage::Unpack(Memo::PackColor({0.5f, 1.0f, 0.999f, 169.0f / 255.0f}), r, g, b, a);
    EXPECT_EQ(r, 127);
    EXPECT_EQ(g, 255);
    EXPECT_EQ(b, 254);
    EXPECT_EQ(a, 169);
}

struct SizeCase {
    const char* name;
    long delta;  // bytes more or less than 3 per pixel
    bool loads;
};

TEST(MemoSlot, DecodeNeedsThreeBytesPerPixel) {
    const size_t pixels = 6;
    const SizeCase cases[] = {
        {"exact size", 0, true},
        {"one byte short", -1, false},
        {"extra bytes are ignored", 5, true},
        {"empty file", -18, false},
    };
    for (const SizeCase& c : cases) {
        std::vector<uint32_t> pic(pixels, RawImage::Pack(9, 9, 9, 77));
        // Six pixels need 18 bytes, so -1 makes a 17-byte file and -18 an empty one. The sum is
        // done in signed long because delta may be negative.
        std::vector<uint8_t> data(size_t(long(pixels * 3) + c.delta), 0x5A);
        EXPECT_EQ(memo::DecodeSlot(data, pic), c.loads) << c.name;
        uint8_t r, g, b, a;
        RawImage::Unpack(pic[5], r, g, b, a);
        // The last pixel's red is byte 15, which even the 17-byte file holds, so a 9 here shows
        // that a refused file was not partly copied.
        EXPECT_EQ(r, c.loads ? 0x5A : 9) << c.name;
        EXPECT_EQ(a, 77) << c.name << ": alpha stays the page's";
    }
    std::vector<uint32_t> none;
    EXPECT_FALSE(memo::DecodeSlot(std::vector<uint8_t>(3, 1), none)) << "a canvas without pixels";
}

TEST(MemoSlot, RoundTripThroughAFileIsExact) {
    std::vector<uint32_t> pic;
    // Past i = 255 the casts wrap, so red starts again at 0. Alpha is 255 because the file does
    // not carry it and the buffer read back into is filled with 255.
    for (int i = 0; i < 300; ++i) pic.push_back(RawImage::Pack(uint8_t(i), uint8_t(i * 7), uint8_t(255 - i), 255));
    auto dir = std::filesystem::temp_directory_path() / "lockbox_memo_slot_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / memo::SlotFileName(3)).string();
    ASSERT_TRUE(QueFile::WriteWholeFile(path, memo::EncodeSlot(pic), QueFile::NextWriteTicket()));
    auto data = QueFile::ReadWholeFile(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->size(), pic.size() * 3);
    std::vector<uint32_t> back(pic.size(), RawImage::Pack(0, 0, 0, 255));
    ASSERT_TRUE(memo::DecodeSlot(*data, back));
    EXPECT_EQ(back, pic);
    std::filesystem::remove_all(dir);
}

}  // namespace
