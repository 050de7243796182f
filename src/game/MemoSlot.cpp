/*
 * Copies the first three bytes of each pixel to or from a flat byte array, so two pixels make six
 * bytes.
 */
#include "game/MemoSlot.h"

#include <cstring>

namespace memo {

std::string SlotFileName(int slot) { return "memo" + std::to_string(slot) + ".bin"; }

std::vector<uint8_t> EncodeSlot(const std::vector<uint32_t>& picture) {
    std::vector<uint8_t> out(picture.size() * 3);
    uint8_t* o = out.data();
    for (uint32_t px : picture) {
        uint8_t b[4];
        std::memcpy(b, &px, 4);
        o[0] = b[0];
        o[1] = b[1];
        o[2] = b[2];
        o += 3;
    }
    return out;
}

bool DecodeSlot(const std::vector<uint8_t>& data, std::vector<uint32_t>& picture) {
    // Tested before the first write, so a refused load changes no pixel.
    if (picture.empty() || data.size() < picture.size() * 3) return false;
    const uint8_t* in = data.data();
    for (uint32_t& px : picture) {
        uint8_t b[4];
        // Starts from the pixel's present value so that its fourth byte survives the write back.
        std::memcpy(b, &px, 4);
        b[0] = in[0];
        b[1] = in[1];
        b[2] = in[2];
        std::memcpy(&px, b, 4);
        in += 3;
    }
    return true;
}

}  // namespace memo
