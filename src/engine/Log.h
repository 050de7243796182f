// The engine log: plain lines on stderr, also kept in memory so automation can look for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

void Log(std::string_view line);
void LogF(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// The lines logged so far (the most recent few thousand).
const std::vector<std::string>& LogLines();
bool LogContains(std::string_view needle);
void ClearLog();
// Tests and benchmarks may silence stderr; lines are still kept.
void SetLogEcho(bool echo);
// Writes the last few lines logged to a file descriptor, oldest first, each indented and cut to
// a short length. Takes no lock and allocates nothing: a crash handler calls it.
void WriteLogTail(int fd);

}  // namespace engine
