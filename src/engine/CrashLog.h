// The crash log: a fatal signal writes a short readable report to "crash.log" in the data folder
// before the process ends, and the next start mentions it once.
#pragma once

#include <string>

namespace engine::crash_log {

constexpr const char* FILE_NAME = "crash.log";
// Where a report goes once it has been mentioned, so that it is mentioned only once.
constexpr const char* SEEN_NAME = "crash-previous.log";

// Catches SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT. The report names the program (e.g.
// "lockbox 0.9.0"), the signal, the time, how long the run lasted, the last log lines and a
// backtrace; then the signal takes its usual course (the process ends, with a core dump if the
// system keeps them).
void Install(const std::string& dataDir, const std::string& program);
// The report of signal sig, written now (the handler's work). Only calls that are safe in a
// signal handler.
void WriteReport(int sig);

// A report left by an earlier run: one line for the console that says so and where the report
// now is (it moves to SEEN_NAME). Empty when there is none.
std::string TakeReport(const std::string& dataDir);

}  // namespace engine::crash_log
