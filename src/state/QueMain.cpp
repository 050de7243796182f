/*
 * Reads and writes single bits and little-endian integers in spans the caller owns, and formats
 * numbers with leading zeros. No state is kept between calls. Bounds are checked here and not by
 * the caller: an index off the array reads as false or zero and writes nothing. The byte setters
 * share BitIndex and the integer readers share ReadLE, while the int32_t bit methods do the same
 * arithmetic inline on unsigned values.
 */
#include "state/QueMain.h"

namespace {

// Splits a bit number into an element and a mask: over bytes, no = 13 gives element 1 and mask
// 0x20. On false both outputs are left unset, so callers must test the result before using them.
template <typename T>
bool BitIndex(std::span<T> a, int no, size_t& element, T& mask) {
    constexpr int kBits = int(sizeof(T) * 8);
    // The sign needs its own test, because -1 / 8 is 0 in C++ and would pass as element 0.
    if (no < 0 || size_t(no / kBits) >= a.size()) return false;
    element = size_t(no / kBits);
    mask = T(uint32_t(1) << (no % kBits));
    return true;
}

// Bytes 0x34 0x12 with count 2 give 0x1234. The count must not exceed 4, the width of the result.
uint32_t ReadLE(std::span<const uint8_t> bin, int bin_no, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i) {
        // Each byte is checked alone, so a value that straddles an end keeps the bytes that exist:
        // with bin_no = -1, the array's byte 0 lands in bits 8 to 15.
        long at = long(bin_no) + i;
        uint32_t b = (at >= 0 && size_t(at) < bin.size()) ? bin[size_t(at)] : 0;
        v |= b << (8 * i);
    }
    return v;
}

}  // namespace

bool QueMain::GetBitArray(std::span<const uint8_t> a, int no) {
    if (no < 0 || size_t(no / 8) >= a.size()) return false;
    return (a[size_t(no / 8)] & (1u << (no % 8))) != 0;
}

void QueMain::SetBitArray(std::span<uint8_t> a, int no) {
    size_t e;
    uint8_t mask;
    if (BitIndex(a, no, e, mask)) a[e] = uint8_t(a[e] | mask);
}

void QueMain::UnsetBitArray(std::span<uint8_t> a, int no) {
    size_t e;
    uint8_t mask;
    if (BitIndex(a, no, e, mask)) a[e] = uint8_t(a[e] & ~mask);
}

bool QueMain::GetBitArray(std::span<const int32_t> a, int no) {
    if (no < 0 || size_t(no / 32) >= a.size()) return false;
    return (uint32_t(a[size_t(no / 32)]) & (uint32_t(1) << (no % 32))) != 0;
}

void QueMain::SetBitArray(std::span<int32_t> a, int no) {
    if (no < 0 || size_t(no / 32) >= a.size()) return;
    // Done in uint32_t because bit 31 is the sign bit of the element: no = 63 sets 0x80000000 in
    // element 1.
    a[size_t(no / 32)] = int32_t(uint32_t(a[size_t(no / 32)]) | (uint32_t(1) << (no % 32)));
}

void QueMain::UnsetBitArray(std::span<int32_t> a, int no) {
    if (no < 0 || size_t(no / 32) >= a.size()) return;
    a[size_t(no / 32)] = int32_t(uint32_t(a[size_t(no / 32)]) & ~(uint32_t(1) << (no % 32)));
}

void QueMain::SetByteFromInt(std::span<uint8_t> bin, int32_t set, int bin_no) {
    uint32_t v = uint32_t(set);
    for (int i = 0; i < 4; ++i) {
        long at = long(bin_no) + i;
        // A value that straddles the end is written in part: at size - 2 only the two low bytes
        // are stored.
        if (at >= 0 && size_t(at) < bin.size()) bin[size_t(at)] = uint8_t(v >> (8 * i));
    }
}

int32_t QueMain::GetByteToInt(std::span<const uint8_t> bin, int bin_no) { return int32_t(ReadLE(bin, bin_no, 4)); }

int32_t QueMain::GetByteTo3Byte(std::span<const uint8_t> bin, int bin_no) { return int32_t(ReadLE(bin, bin_no, 3)); }

// No sign extension for the two and three byte reads: FF FF gives 65535, not -1.
int32_t QueMain::GetByteToShort(std::span<const uint8_t> bin, int bin_no) { return int32_t(ReadLE(bin, bin_no, 2)); }

// With zero = 3, 7 becomes "000" + "7" and its last three characters are "007"; 1234 is first cut
// to the limit 999.
std::string QueMain::QueNumberString(int num, int zero, int radix) {
    if (radix != 2 && radix != 8 && radix != 16) radix = 10;
    if (zero <= 0) return {};
    std::string prefix;
    unsigned long long limit = 0;
    for (int i = 0; i < zero; ++i) {
        prefix += '0';
        // Past 64 bits every int fits anyway; stop growing instead of overflowing.
        if (limit <= (~0ull - (radix - 1)) / radix) limit = limit * radix + (radix - 1);
    }
    unsigned long long v = num < 0 ? 0 : (unsigned long long)num;
    if (limit < v) v = limit;
    static const char kDigits[] = "0123456789abcdef";
    std::string digits;
    // Runs at least once, so 0 still yields the digit "0".
    do {
        digits.insert(digits.begin(), kDigits[v % radix]);
        v /= radix;
    } while (v != 0);
    std::string all = prefix + digits;
    return all.substr(all.size() - size_t(zero));
}

QueMain::Date QueMain::QueAddDays(Date t, int d) { return t + std::chrono::days(d); }
