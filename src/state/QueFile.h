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

    // Persistent data folder.
    void SaveFileData(const std::string& fileName, Bytes data);
    void LoadFileData(const std::string& fileName);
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
    const std::string& Path() const;

    // The bodies, run on the worker thread; callable directly (tools, tests).
    // A write goes to a temporary file beside the target, is flushed to the disk and renamed
    // over the target, so a crash leaves the old or the new content whole, never a mix. Of
    // overlapping writes to one path the one started last wins: an older write that finishes
    // later is dropped. Returns false (and logs) when nothing was written.
    static bool WriteWholeFile(const std::string& path, std::span<const uint8_t> data, uint64_t ticket);
    static std::optional<Bytes> ReadWholeFile(const std::string& path);
    // Start order of writes, taken on the caller's thread.
    static uint64_t NextWriteTicket();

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
        std::atomic<bool> m_end{false};
    };
    void StartWrite(const std::string& path, Bytes data);
    void StartRead(const std::string& path);

    std::shared_ptr<Job> m_job = std::make_shared<Job>();
};
