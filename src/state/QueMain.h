// QueMain: stateless helpers for bit arrays, little-endian integer packing and padded numbers.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

class QueMain {
public:
    // Bit n is bit (n mod 8) of byte n div 8 (n mod 32 of element n div 32 for ints).
    // A bit outside the array reads as clear and is not written: script assets feed these.
    static bool GetBitArray(std::span<const uint8_t> arrayData, int no);
    static void SetBitArray(std::span<uint8_t> arrayData, int no);
    static void UnsetBitArray(std::span<uint8_t> arrayData, int no);
    static bool GetBitArray(std::span<const int32_t> arrayData, int no);
    static void SetBitArray(std::span<int32_t> arrayData, int no);
    static void UnsetBitArray(std::span<int32_t> arrayData, int no);

    // Least significant byte first from bin_no. Bytes beyond the array are not written and
    // read as 0, so a truncated asset cannot read past its end.
    static void SetByteFromInt(std::span<uint8_t> bin, int32_t set, int bin_no);
    static int32_t GetByteToInt(std::span<const uint8_t> bin, int bin_no);
    static int32_t GetByteTo3Byte(std::span<const uint8_t> bin, int bin_no);
    static int32_t GetByteToShort(std::span<const uint8_t> bin, int bin_no);

    // num with exactly `zero` digits in base `radix` (2, 8, 10, 16; lower case); a number too
    // large shows as all highest digits. Negative numbers are written as 0.
    static std::string QueNumberString(int num, int zero, int radix = 10);

    using Date = std::chrono::system_clock::time_point;
    static Date QueAddDays(Date t, int d);
};
