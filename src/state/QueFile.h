// QueFile: reads or writes one whole file on a thread of its own; the caller polls IsEnd().
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QueFile {
public:
    using Bytes = std::vector<uint8_t>;

    // What a read found: bytes, nothing at the path, or something no game file can be (not a
    // regular file, unreadable, or longer than the reader's limit).
    enum class ReadStatus { Read, Missing, Damaged };
    // The limit of a read that names none: far above any file of the game.
    static constexpr size_t MAX_READ_BYTES = size_t(64) << 20;
    // The suffix of a write's temporary file beside its target.
    static constexpr const char* TEMP_SUFFIX = ".tmp";

    // Persistent data folder. A read takes at most maxBytes; a longer file is damaged.
    void SaveFileData(const std::string& fileName, Bytes data);
    void LoadFileData(const std::string& fileName, size_t maxBytes = MAX_READ_BYTES);
    // Temporary cache folder.
    void SaveAssetsFileData(const std::string& fileName, Bytes data);
    void LoadAssetsFileData(const std::string& fileName);
    // Any folder, or a full path.
    void LoadFileData(const std::string& path, const std::string& fileName);
    void LoadFullPathFileData(const std::string& fileName);

    // The end flag of the operation started last; a failed write ends too.
    bool IsEnd() const;
    // After a finished read: the file's bytes, or nothing when the read failed. An empty file
    // gives an empty array.
    const std::optional<Bytes>& GetData() const;
    // After a finished read: something is at the path but it is not a file the game can use.
    bool IsDamaged() const;
    // After a finished write: nothing was written.
    bool IsWriteFailed() const;
    const std::string& Path() const;

    // The bodies, run on the worker thread; callable directly (tools, tests).
    // A write goes to a temporary file beside the target, is flushed to the disk and renamed
    // over the target, so a crash leaves the old or the new content whole, never a mix. Of
    // overlapping writes to one path the one started last wins: an older write that finishes
    // later is dropped. Returns false (and logs) when nothing was written.
    static bool WriteWholeFile(const std::string& path, std::span<const uint8_t> data, uint64_t ticket);
    // Opens only a regular file (a pipe, a device or a folder never blocks or streams: it is
    // damaged) and reads at most maxBytes of it.
    static std::optional<Bytes> ReadWholeFile(const std::string& path, size_t maxBytes = MAX_READ_BYTES,
                                              ReadStatus* status = nullptr);
    // Start order of writes, taken on the caller's thread.
    static uint64_t NextWriteTicket();
    // Writes that failed since the program started (any thread); the player is told of the first.
    static uint64_t FailedWrites();

    // Removes the temporary files that a killed write left in folder (entries ending in
    // TEMP_SUFFIX that are not folders); the number removed. Call before anything writes there.
    static int RemoveStaleTempFiles(const std::string& folder);

    static std::string JoinPath(const std::string& folder, const std::string& fileName);
    // Blocks until every read and write started so far has ended (tests step frames with it, so
    // that what they see does not depend on how fast the disk is).
    static void WaitIdle();

private:
    // Shared with the thread, which is never joined: a dropped worker's thread finishes on its
    // own and only this block outlives the QueFile.
    struct Job {
        std::optional<Bytes> m_data;
        std::string m_path;
        size_t m_maxBytes = MAX_READ_BYTES;
        ReadStatus m_status = ReadStatus::Missing;
        bool m_writeFailed = false;
        std::atomic<bool> m_end{false};
    };
    void StartWrite(const std::string& path, Bytes data);
    void StartRead(const std::string& path, size_t maxBytes = MAX_READ_BYTES);

    std::shared_ptr<Job> m_job = std::make_shared<Job>();
};
