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

}  // namespace engine
