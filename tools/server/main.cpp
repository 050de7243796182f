// lockbox-server: the reference server of the maker's web endpoints (see docs/network.md).
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

#include "ReferenceServer.h"
#include "config/Net.h"

namespace {
// Parses the command line into Options, starts the server, then parks the main thread until a
// signal asks it to stop. Serving happens on the server's own thread, so main only polls this
// flag. The exit status is 2 for a bad command line, 1 when the server cannot listen and 0 after a
// signalled stop.
volatile std::sig_atomic_t g_stop = 0;

const char* Usage() {
    return "usage: lockbox-server [--host ADDR] [--port N] [--content DIR] [--voice FILE]\n"
           "                      [--fault ROUTE:KIND[=VALUE]]... [--control] [--verbose]\n"
           "                      [--tls-cert PEM --tls-key PEM]\n"
           "  --port 0 picks a free port; the first line printed names the address.\n"
           "  The voice token's salt is the setting LOCKBOX_VOICE_SALT (default: the build's).\n";
}
}  // namespace

int main(int argc, char** argv) {
    lockbox_server::Options opt;
    opt.contentDir = LOCKBOX_SERVER_CONTENT;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Captures i by reference, so taking a value also steps the loop past it: for "--port 0",
        // i goes from 1 to 2 here and the loop moves on to 3. The next argument is taken as it
        // stands, even if it starts with "--".
        auto value = [&]() -> const char* {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "lockbox-server: %s needs a value\n%s", a.c_str(), Usage());
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--host") opt.host = value();
        else if (a == "--port") opt.port = std::atoi(value());
        else if (a == "--content") opt.contentDir = value();
        else if (a == "--voice") opt.voiceFile = value();
        else if (a == "--control") opt.control = true;
        else if (a == "--verbose") opt.verbose = true;
        else if (a == "--tls-cert") opt.tlsCert = value();
        else if (a == "--tls-key") opt.tlsKey = value();
        else if (a == "--fault") {
            lockbox_server::Fault f;
            std::string error;
            if (!lockbox_server::ParseFault(value(), f, error)) {
                std::fprintf(stderr, "lockbox-server: %s\n", error.c_str());
                return 2;
            }
            // Repeated --fault options add up, kept in command-line order.
            opt.faults.push_back(f);
        } else {
            std::fprintf(stderr, "lockbox-server: unknown option '%s'\n%s", a.c_str(), Usage());
            return 2;
        }
    }
    bool rejected = false;
    opt.salt = config::VoiceSalt(&rejected);
    if (rejected)
        std::fprintf(stderr, "lockbox-server: %s is not 9 letters and digits; using the build's salt\n",
                     config::VOICE_SALT_SETTING);

    lockbox_server::Server server(opt);
    if (server.Start() < 0) {
        std::fprintf(stderr, "lockbox-server: cannot listen on %s:%d\n", opt.host.c_str(), opt.port);
        return 1;
    }
    std::printf("listening on %s\n", server.BaseUrl().c_str());
    // When stdout is a pipe it is normally block-buffered; without the flush, a script waiting for
    // the address would see nothing while the server runs.
    std::fflush(stdout);
    // The handlers only set the flag, since little else is allowed inside a signal handler; the
    // loop notices within about 50 ms and Stop() runs on the main thread.
    std::signal(SIGINT, [](int) { g_stop = 1; });
    std::signal(SIGTERM, [](int) { g_stop = 1; });
    while (!g_stop) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    server.Stop();
    return 0;
}
