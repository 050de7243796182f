// Any bytes as "voice.bin": opening and reading every entry stays within the pack's limits.
#include <zip.h>

#include "engine/Log.h"
#include "state/VoicePack.h"

// Opens the fuzzer's bytes as an in-memory voice pack and traps when the entry count, or the size
// of an entry read by index or by name, exceeds the pack's limits. Bytes that do not open as a
// pack end the run early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static's initialiser turns the log echo off once per process, not once per input.
    static bool quiet = (engine::SetLogEcho(false), true);
    (void)quiet;
    engine::ClearLog();
    auto pack = VoicePack::OpenMemory(data, size);
    if (!pack) return 0;
    if (pack->EntryCount() > VoicePack::MAX_ENTRIES) __builtin_trap();
    pack->ReadClip("boy01");
    for (int64_t i = 0; i < pack->EntryCount(); ++i) {
        auto bytes = pack->ReadEntryAt(uint64_t(i));
        if (bytes && bytes->size() > VoicePack::MAX_CLIP_BYTES) __builtin_trap();
    }
    for (const char* name : {"a.ogg", "boy01.ogg", "cape01.wav"}) {
        auto bytes = pack->ReadEntry(name);
        if (bytes && bytes->size() > VoicePack::MAX_CLIP_BYTES) __builtin_trap();
    }
    return 0;
}
