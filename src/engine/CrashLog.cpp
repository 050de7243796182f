#include "engine/CrashLog.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/Log.h"

namespace engine::crash_log {

namespace {

// Everything the handler needs is made before any crash: it may not allocate.
char g_path[4096];
char g_program[128];
timespec g_started{};
std::atomic<bool> g_writing{false};
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
// Room to run the handler when the crash is a stack overflow.
alignas(16) char g_altStack[64 * 1024];

const char* SignalName(int sig) {
    switch (sig) {
    case SIGSEGV: return "SIGSEGV, invalid memory access";
    case SIGBUS: return "SIGBUS, bad memory access";
    case SIGFPE: return "SIGFPE, arithmetic error";
    case SIGILL: return "SIGILL, illegal instruction";
    case SIGABRT: return "SIGABRT, aborted";
    default: return "fatal signal";
    }
}

// A small writer over a file descriptor: text and unsigned numbers, nothing else.
struct Out {
    int fd;
    void Text(const char* s) {
        if (write(fd, s, strlen(s)) < 0) fd = -1;
    }
    void Number(unsigned long long v, int width = 0) {
        char buf[24];
        int n = 0;
        do {
            buf[n++] = char('0' + v % 10);
            v /= 10;
        } while (v && n < 20);
        while (n < width && n < 20) buf[n++] = '0';
        char out[24];
        for (int i = 0; i < n; ++i) out[i] = buf[n - 1 - i];
        out[n] = '\0';
        Text(out);
    }
};

// Days since 1970-01-01 to a civil date (Howard Hinnant's algorithm): gmtime is not safe here.
void CivilDate(long long days, long long& y, unsigned& m, unsigned& d) {
    days += 719468;
    long long era = (days >= 0 ? days : days - 146096) / 146097;
    unsigned doe = unsigned(days - era * 146097);
    unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    y = (long long)yoe + era * 400;
    unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    if (m <= 2) ++y;
}

void Handler(int sig) {
    WriteReport(sig);
    // SA_RESETHAND put the default action back: the signal now ends the process as it would have.
    raise(sig);
}

}  // namespace

void WriteReport(int sig) {
    // A second thread crashing meanwhile leaves the report to the first.
    if (g_writing.exchange(true) || g_path[0] == '\0') return;
    int fd = open(g_path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    Out o{fd};
    o.Text(g_program);
    o.Text(" crashed: signal ");
    o.Number(unsigned(sig));
    o.Text(" (");
    o.Text(SignalName(sig));
    o.Text(")\n");
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    long long y;
    unsigned m, d;
    CivilDate(now.tv_sec / 86400, y, m, d);
    long long secs = now.tv_sec % 86400;
    o.Text("time: ");
    o.Number((unsigned long long)y);
    o.Text("-");
    o.Number(m, 2);
    o.Text("-");
    o.Number(d, 2);
    o.Text(" ");
    o.Number((unsigned long long)secs / 3600, 2);
    o.Text(":");
    o.Number((unsigned long long)secs / 60 % 60, 2);
    o.Text(":");
    o.Number((unsigned long long)secs % 60, 2);
    o.Text(" UTC, ");
    timespec mono{};
    clock_gettime(CLOCK_MONOTONIC, &mono);
    o.Number((unsigned long long)(mono.tv_sec - g_started.tv_sec));
    o.Text(" s after the start\nlast log lines:\n");
    if (o.fd >= 0) WriteLogTail(o.fd);
    o.Text("backtrace:\n");
    void* frames[48];
    int n = backtrace(frames, 48);
    if (o.fd >= 0) backtrace_symbols_fd(frames, n, o.fd);
    close(fd);
}

void Install(const std::string& dataDir, const std::string& program) {
    std::string path = dataDir + FILE_NAME;
    if (path.size() >= sizeof g_path) {
        Log("crash log: the data folder's path is too long; crashes leave no report");
        return;
    }
    std::memcpy(g_path, path.c_str(), path.size() + 1);
    std::strncpy(g_program, program.c_str(), sizeof g_program - 1);
    clock_gettime(CLOCK_MONOTONIC, &g_started);
    // The first backtrace loads the unwinder, which allocates: do it now rather than in a crash.
    void* warm[4];
    backtrace(warm, 4);

    stack_t ss{};
    ss.ss_sp = g_altStack;
    ss.ss_size = sizeof g_altStack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = Handler;
    sa.sa_flags = SA_RESETHAND | SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : kSignals) sigaction(sig, &sa, nullptr);
}

std::string TakeReport(const std::string& dataDir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path report = fs::path(dataDir) / FILE_NAME, seen = fs::path(dataDir) / SEEN_NAME;
    if (!fs::is_regular_file(report, ec)) return {};
    std::ifstream in(report);
    std::string first;
    std::getline(in, first);
    in.close();
    fs::rename(report, seen, ec);
    if (ec) return "the last run crashed; its report is " + report.string() + " (" + ec.message() + ")";
    if (first.empty()) first = "the last run crashed";
    return first + "; the report is " + seen.string();
}

}  // namespace engine::crash_log
