#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
constexpr size_t kKeep = 4000;
std::mutex g_mutex;  // workers may log too
std::vector<std::string> g_lines;
bool g_echo = true;
}  // namespace

void Log(std::string_view line) {
    std::lock_guard lock(g_mutex);
    if (g_echo) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
    if (g_lines.size() >= kKeep) g_lines.erase(g_lines.begin(), g_lines.begin() + kKeep / 2);
    g_lines.emplace_back(line);
}

void LogF(const char* fmt, ...) {
    char buf[2048];
    va_list ap;
    va_start(ap, fmt);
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
