#include "state/QueFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

void Ended() {
    if (g_running.fetch_sub(1, std::memory_order_acq_rel) == 1) g_running.notify_all();
}
// Held by worker threads only, around the final rename, so the newest write of a path stays.
std::mutex g_commitMutex;
std::unordered_map<std::string, uint64_t> g_committed;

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

bool QueFile::WriteWholeFile(const std::string& path, std::span<const uint8_t> data, uint64_t ticket) {
    const std::string temp = path + ".tmp";
    // One writer at a time per process: the temporary name is shared by all writes of a path.
    std::lock_guard lock(g_commitMutex);
    auto newest = g_committed.find(path);
    if (newest != g_committed.end() && newest->second > ticket) return true;  // a later write already landed

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        engine::LogF("cannot write %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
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
        return false;
    }
    SyncFolder(path);
    g_committed[path] = ticket;
    return true;
}

std::optional<QueFile::Bytes> QueFile::ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    Bytes out;
    if (S_ISREG(st.st_mode) && st.st_size > 0) out.reserve(size_t(st.st_size));
    uint8_t buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return out;
}

void QueFile::StartWrite(const std::string& path, Bytes data) {
    m_job = std::make_shared<Job>();
    m_job->m_path = path;
    m_job->m_data = std::move(data);
    uint64_t ticket = NextWriteTicket();
    g_running.fetch_add(1, std::memory_order_acq_rel);
    std::thread([job = m_job, ticket] {
        WriteWholeFile(job->m_path, *job->m_data, ticket);
        job->m_end.store(true, std::memory_order_release);
        Ended();
    }).detach();
}

void QueFile::StartRead(const std::string& path) {
    m_job = std::make_shared<Job>();
    m_job->m_path = path;
    g_running.fetch_add(1, std::memory_order_acq_rel);
    std::thread([job = m_job] {
        job->m_data = ReadWholeFile(job->m_path);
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

void QueFile::LoadFileData(const std::string& fileName) {
    StartRead(JoinPath(engine::platform::DataDir(), fileName));
}

void QueFile::LoadAssetsFileData(const std::string& fileName) {
    StartRead(JoinPath(engine::platform::CacheDir(), fileName));
}

void QueFile::LoadFileData(const std::string& path, const std::string& fileName) {
    StartRead(JoinPath(path, fileName));
}

void QueFile::LoadFullPathFileData(const std::string& fileName) { StartRead(fileName); }

bool QueFile::IsEnd() const { return m_job->m_end.load(std::memory_order_acquire); }

const std::optional<QueFile::Bytes>& QueFile::GetData() const {
    // The worker owns m_data until it raises the flag.
    static const std::optional<Bytes> kNone;
    return IsEnd() ? m_job->m_data : kNone;
}

const std::string& QueFile::Path() const { return m_job->m_path; }
