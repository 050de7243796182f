// Any bytes as a memo slot file, for canvases of a few sizes: a file loads exactly when it holds
// 3 bytes a pixel, alpha survives, and what loaded encodes back to the file's first bytes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/MemoSlot.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<uint8_t> bytes(data, data + size);
    for (size_t pixels : {size_t(0), size_t(1), size_t(7), size / 3, size / 3 + 1}) {
        std::vector<uint32_t> pic(pixels, 0xAB000000u);  // alpha byte 0xAB, the rest 0
        bool loaded = memo::DecodeSlot(bytes, pic);
        if (loaded != (pixels > 0 && size >= pixels * 3)) std::abort();
        for (uint32_t px : pic) {
            uint8_t b[4];
            std::memcpy(b, &px, 4);
            if (b[3] != 0xAB) std::abort();
        }
        if (loaded) {
            std::vector<uint8_t> back = memo::EncodeSlot(pic);
            if (back.size() != pixels * 3 || std::memcmp(back.data(), data, back.size()) != 0) std::abort();
        }
    }
    return 0;
}
