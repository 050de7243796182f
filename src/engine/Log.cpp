/*
 * Sends each line to stderr if echo is on, to a bounded in-memory list, and to a small ring of
 * fixed buffers. Log is the single way in and holds g_mutex throughout; LogF formats and then
 * calls it. WriteLogTail reads the ring without the lock.
 */
#include "engine/Log.h"

#include <unistd.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace engine {

namespace {
constexpr size_t kKeep = 4000;
std::mutex g_mutex;  // workers may log too
std::vector<std::string> g_lines;
bool g_echo = true;

// The tail for crash reports: fixed buffers, so reading them needs no lock and no allocation.
constexpr int kTailLines = 8;
constexpr size_t kTailWidth = 200;
char g_tail[kTailLines][kTailWidth];
std::atomic<unsigned> g_tailNext{0};

// The caller holds g_mutex, so there is one writer at a time. The release store comes after the
// text is in place and pairs with the acquire load in WriteLogTail.
void KeepInTail(std::string_view line) {
    unsigned slot = g_tailNext.load(std::memory_order_relaxed) % kTailLines;
    // Leaves a byte for the terminator: a line of 250 characters is kept as its first 199.
    size_t n = std::min(line.size(), kTailWidth - 1);
    std::memcpy(g_tail[slot], line.data(), n);
    g_tail[slot][n] = '\0';
    g_tailNext.store(g_tailNext.load(std::memory_order_relaxed) + 1, std::memory_order_release);
}
}  // namespace

void WriteLogTail(int fd) {
    unsigned end = g_tailNext.load(std::memory_order_acquire);
    unsigned count = std::min<unsigned>(end, kTailLines);
    // After 11 lines i runs from 3 to 10, visiting slots 3 to 7 and then 0 to 2.
    for (unsigned i = end - count; i != end; ++i) {
        const char* line = g_tail[i % kTailLines];
        size_t n = strnlen(line, kTailWidth);
        if (write(fd, "  ", 2) < 0 || write(fd, line, n) < 0 || write(fd, "\n", 1) < 0) return;
    }
}

void Log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_echo) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    // Dropping half at once means the costly shift happens once per 2000 lines, not on each line.
    if (g_lines.size() >= kKeep) g_lines.erase(g_lines.begin(), g_lines.begin() + kKeep / 2);
    g_lines.emplace_back(line);
    KeepInTail(line);
}

void LogF(const char* fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
    // Longer text is cut to 2047 characters.
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    Log(buf);
}

const std::vector<std::string>& LogLines() { return g_lines; }

bool LogContains(std::string_view needle) {
    std::lock_guard lock(g_mutex);
    for (const auto& l : g_lines)
        if (l.find(needle) != std::string::npos) return true;
    return false;
}

void ClearLog() {
    std::lock_guard lock(g_mutex);
    g_lines.clear();
}

void SetLogEcho(bool echo) { g_echo = echo; }

}  // namespace engine
