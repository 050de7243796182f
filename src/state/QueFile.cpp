/*
 * Runs whole-file reads and writes on detached threads that report back through a shared Job
 * block. The Start functions fill a fresh Job before the thread begins; the worker then owns its
 * results until it raises m_end, and the getters give neutral answers until that flag is seen.
 * Writes take a ticket on the starting thread, and WriteWholeFile compares tickets under one mutex
 * so that an older write cannot replace a newer one. A count of running threads lets WaitIdle
 * block until it reaches zero.
 */
#include "state/QueFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Platform.h"

namespace {

std::atomic<uint64_t> g_ticket{0};
std::atomic<int> g_running{0};  // threads started and not ended

// Called as a worker's last step, after m_end is up, so the flags are raised by the time WaitIdle
// returns. fetch_sub gives the count before the subtraction, so 1 means the last running thread.
void Ended() {
    if (g_running.fetch_sub(1, std::memory_order_acq_rel) == 1) g_running.notify_all();
}
std::atomic<uint64_t> g_failedWrites{0};
// Held by worker threads only, around the final rename, so the newest write of a path stays.
std::mutex g_commitMutex;
// Per path, the ticket of the newest write that landed; guarded by g_commitMutex. Paths are
// compared as text, so two spellings of one file are ordered separately.
std::unordered_map<std::string, uint64_t> g_committed;

// write may take fewer bytes than asked, so the loop goes on from done. Empty data succeeds at
// once and leaves an empty file.
bool WriteAll(int fd, std::span<const uint8_t> data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += size_t(n);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// A rename changes the folder's own data, so the folder is flushed too. Errors are ignored because
// the file is already in place.
void SyncFolder(const std::string& path) {
    int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::string QueFile::JoinPath(const std::string& folder, const std::string& fileName) {
    if (folder.empty() || folder.back() == '/') return folder + fileName;
    return folder + "/" + fileName;
}

uint64_t QueFile::NextWriteTicket() { return ++g_ticket; }

void QueFile::WaitIdle() {
    for (int n = g_running.load(std::memory_order_acquire); n != 0; n = g_running.load(std::memory_order_acquire))
        g_running.wait(n, std::memory_order_acquire);
}
uint64_t QueFile::FailedWrites() { return g_failedWrites.load(std::memory_order_acquire); }

bool QueFile::WriteWholeFile(const std::string& path, std::span<const uint8_t> data, uint64_t ticket) {
    const std::string temp = path + TEMP_SUFFIX;
    // One writer at a time per process: the temporary name is shared by all writes of a path.
    std::lock_guard lock(g_commitMutex);
    auto newest = g_committed.find(path);
    // With tickets 5 and 6 on one path, if 6 lands first then 5 finds 6 > 5 and is dropped as a
    // success, so IsWriteFailed stays false for it. A failed write leaves no entry and blocks no
    // older one.
    if (newest != g_committed.end() && newest->second > ticket) return true;  // a later write already landed

    // Whatever holds the temporary name (a killed write's leftover, a link, a pipe) goes first,
    // and the file is made new: writing through a pipe would wait for a reader for ever.
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::LogF("cannot write %s: %s", path.c_str(), std::strerror(errno));
        g_failedWrites.fetch_add(1, std::memory_order_release);
        return false;
    }
    // The bytes must reach the disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    // Saved now because close and unlink may overwrite errno before it is logged.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        engine::LogF("cannot write %s: %s", path.c_str(), std::strerror(err));
        g_failedWrites.fetch_add(1, std::memory_order_release);
        return false;
    }
    SyncFolder(path);
    g_committed[path] = ticket;
    return true;
}

std::optional<QueFile::Bytes> QueFile::ReadWholeFile(const std::string& path, size_t maxBytes, ReadStatus* status) {
    ReadStatus unused;
    ReadStatus& result = status ? *status : unused;
    // Look before opening: opening a pipe waits for a writer, and a device may stream for ever.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        result = errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Damaged;
        return std::nullopt;
    }
    // Set ahead of the checks, so the early returns below report damage unless they say otherwise.
    result = ReadStatus::Damaged;
    if (!S_ISREG(st.st_mode) || uint64_t(st.st_size) > maxBytes) return std::nullopt;
    // Non-blocking in case the file was swapped for a pipe since the look.
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) result = ReadStatus::Missing;
        return std::nullopt;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Bytes out;
    out.reserve(std::min(size_t(st.st_size), maxBytes));
    uint8_t buf[16384];
    // One byte beyond the limit tells a file that grew since the look.
    for (;;) {
        // With a limit of 10, a 10-byte file is read as 10 of 11 wanted, then 0 of 1, and ends
        // well; an 11th byte makes out larger than the limit and the read is damaged.
        const size_t want = std::min(sizeof buf, maxBytes + 1 - out.size());
        ssize_t n = ::read(fd, buf, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
        if (out.size() > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    result = ReadStatus::Read;
    return out;
}

int QueFile::RemoveStaleTempFiles(const std::string& folder) {
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return 0;
    const std::string_view suffix = TEMP_SUFFIX;
    int removed = 0;
    while (const dirent* e = ::readdir(dir)) {
        const std::string_view name = e->d_name;
        if (name.size() <= suffix.size() || !name.ends_with(suffix)) continue;
        const std::string path = JoinPath(folder, std::string(name));
        struct stat st {};
        // lstat looks at a link itself, so a link to a folder is removed as a link and its target
        // stays.
        if (::lstat(path.c_str(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
        if (::unlink(path.c_str()) == 0) ++removed;
    }
    ::closedir(dir);
    if (removed) engine::LogF("removed %d temporary file(s) of interrupted saves in %s", removed, folder.c_str());
    return removed;
}

// A new Job per operation cuts this object off from an earlier one still running, whose thread
// keeps its own Job alive. The ticket is taken here, not in the thread, because threads may begin
// in a different order.
void QueFile::StartWrite(const std::string& path, Bytes data) {
    m_job = std::make_shared<Job>();
    m_job->m_path = path;
    m_job->m_data = std::move(data);
    uint64_t ticket = NextWriteTicket();
    g_running.fetch_add(1, std::memory_order_acq_rel);
    std::thread([job = m_job, ticket] {
        job->m_writeFailed = !WriteWholeFile(job->m_path, *job->m_data, ticket);
        job->m_end.store(true, std::memory_order_release);
        Ended();
    }).detach();
}

// A read takes no ticket and no lock: started beside a write of the same path, it may give the old
// or the new content.
void QueFile::StartRead(const std::string& path, size_t maxBytes) {
    m_job = std::make_shared<Job>();
    m_job->m_path = path;
    g_running.fetch_add(1, std::memory_order_acq_rel);
    m_job->m_maxBytes = maxBytes;
    std::thread([job = m_job] {
        job->m_data = ReadWholeFile(job->m_path, job->m_maxBytes, &job->m_status);
        job->m_end.store(true, std::memory_order_release);
        Ended();
    }).detach();
}

void QueFile::SaveFileData(const std::string& fileName, Bytes data) {
    StartWrite(JoinPath(engine::platform::DataDir(), fileName), std::move(data));
}

void QueFile::SaveAssetsFileData(const std::string& fileName, Bytes data) {
    StartWrite(JoinPath(engine::platform::CacheDir(), fileName), std::move(data));
}

void QueFile::LoadFileData(const std::string& fileName, size_t maxBytes) {
    StartRead(JoinPath(engine::platform::DataDir(), fileName), maxBytes);
}

void QueFile::LoadAssetsFileData(const std::string& fileName) {
    StartRead(JoinPath(engine::platform::CacheDir(), fileName));
}

void QueFile::LoadFileData(const std::string& path, const std::string& fileName) {
    StartRead(JoinPath(path, fileName));
}

void QueFile::LoadFullPathFileData(const std::string& fileName) { StartRead(fileName); }

// The acquire load pairs with the worker's release store, so once this is true the worker's
// results are visible. It is false before any operation has started.
bool QueFile::IsEnd() const { return m_job->m_end.load(std::memory_order_acquire); }

const std::optional<QueFile::Bytes>& QueFile::GetData() const {
    // The worker owns m_data until it raises the flag.
    static const std::optional<Bytes> kNone;
    return IsEnd() ? m_job->m_data : kNone;
}

bool QueFile::IsDamaged() const { return IsEnd() && m_job->m_status == ReadStatus::Damaged; }

bool QueFile::IsWriteFailed() const { return IsEnd() && m_job->m_writeFailed; }

const std::string& QueFile::Path() const { return m_job->m_path; }
