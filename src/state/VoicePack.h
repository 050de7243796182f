// VoicePack: the downloaded zip of voice clips, opened read-only; clips come out as raw bytes.
// Reads may come from the main thread and the asset worker at once: they take turns.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct zip;

class VoicePack {
public:
    // The pack comes from a server: bound what one archive may make us hold.
    static constexpr uint64_t MAX_CLIP_BYTES = 16u << 20;
    static constexpr int64_t MAX_ENTRIES = 4096;

    // Nothing when the file is missing, not a zip, damaged, empty, or has too many entries.
    static std::unique_ptr<VoicePack> Open(const std::string& path);
    // The same over bytes in memory (fuzzing, tests). The bytes are copied.
    static std::unique_ptr<VoicePack> OpenMemory(const uint8_t* data, size_t size);
    ~VoicePack();
    VoicePack(const VoicePack&) = delete;
    VoicePack& operator=(const VoicePack&) = delete;

    // "name.ogg", else "name.wav", inflated whole; nothing when absent, damaged or above
    // MAX_CLIP_BYTES (counted as inflated, not as the archive claims).
    std::optional<std::vector<uint8_t>> ReadClip(std::string_view name);
    // One entry by its full name in the archive.
    std::optional<std::vector<uint8_t>> ReadEntry(const std::string& entryName);
    // One entry by its position, 0 to EntryCount() - 1.
    std::optional<std::vector<uint8_t>> ReadEntryAt(uint64_t index);
    int64_t EntryCount() const;

private:
    explicit VoicePack(zip* archive) : m_zip(archive) {}
    std::optional<std::vector<uint8_t>> ReadLocked(uint64_t index);
    static std::unique_ptr<VoicePack> Adopt(zip* archive, const std::string& what);

    zip* m_zip;
    mutable std::mutex m_mutex;     // the archive's state is not shared between threads
    std::vector<uint8_t> m_memory;  // backing bytes of OpenMemory
};
