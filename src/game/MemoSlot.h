// The memo slot files "memo0.bin" .. "memo9.bin": a slot's picture as red, green, blue bytes per
// pixel, bottom row first, no header. Alpha is not kept; a file of the wrong size loads nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace memo {

std::string SlotFileName(int slot);
// The length of a slot file of this picture; a longer file is no slot and is not read.
inline size_t SlotBytes(const std::vector<uint32_t>& picture) { return picture.size() * 3; }
std::vector<uint8_t> EncodeSlot(const std::vector<uint32_t>& picture);
// Fills red, green and blue of every pixel, keeping alpha, when data holds at least 3 bytes per
// pixel of a picture that has pixels; otherwise false and the picture is left as it was.
bool DecodeSlot(const std::vector<uint8_t>& data, std::vector<uint32_t>& picture);

}  // namespace memo
