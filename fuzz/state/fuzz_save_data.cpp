// Any bytes as "save.bin": a record or nothing, and a record always writes back as 37 bytes that
// read again to the same block.
#include <cstdlib>

#include "state/SaveData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto d = SaveData::SaveDataFromByte(std::span<const uint8_t>(data, size));
    if (!d) {
        if (size >= 33) std::abort();
        return 0;
    }
    std::vector<uint8_t> out = SaveData::SaveDataToByte(*d);
    if (out.size() != 37) std::abort();
    auto again = SaveData::SaveDataFromByte(out);
    if (!again || SaveData::SaveDataToByte(*again) != out) std::abort();
    return 0;
}
