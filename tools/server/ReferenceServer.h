// The reference server of the maker's web endpoints: the ad priority list, the house banner and
// its picture, the date token and the voice pack, answered from a content folder, with faults that
// tests switch on (failed requests, no length, truncated or slow bodies, broken or huge answers).
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace lockbox_server {

// One injected fault: on requests of a route ("adlist", "banner", "picture", "date", "voice", or
// "*" for all), a kind with its number or text.
//   fail=N     the first N requests answer HTTP 500
//   status=N   every request answers HTTP status N
//   nolength   the body goes without a Content-Length (chunked)
//   truncate=N the full length is announced, N bytes are sent, then the connection closes
//   slow=N     the body trickles at N bytes a second
//   delay=MS   the answer waits MS milliseconds before it starts
//   malformed  a JSON answer is cut off in the middle
//   huge=N     the answer is N bytes long (a JSON answer stays valid JSON)
//   body=TEXT  the answer is TEXT, whatever the content folder holds
//   notpack    the voice pack is bytes that are not a pack
struct Fault {
    std::string route, kind, text;
    int64_t value = 0;
    int64_t used = 0;  // requests it has hit (fail=N counts down with it)
};
// "route:kind[=value]"; false with a message for a bad one.
bool ParseFault(const std::string& line, Fault& out, std::string& error);

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;              // 0: any free port
    std::string contentDir;       // adlist.json, banner.json, images/, voice.bin
    std::string voiceFile;        // default: contentDir/voice.bin
    std::string salt;             // the voice token's salt (a setting, never printed)
    bool control = false;         // /control/faults and /control/log for tests
    bool verbose = false;         // one line per request on stderr
    std::string tlsCert, tlsKey;  // PEM files: serve https instead of http
    std::vector<Fault> faults;
};

// A request as the server saw it (for tests: which routes were asked, how often).
struct LoggedRequest {
    std::string route, method, path, query;
    int status = 0;
};

class Server {
public:
    explicit Server(Options options);
    ~Server();
    // Binds and serves on a thread of its own; the port actually bound, or -1.
    int Start();
    void Stop();
    int Port() const { return m_port; }
    std::string BaseUrl() const;

    void SetFaults(std::vector<Fault> faults);
    std::vector<LoggedRequest> Log() const;
    int CountRoute(const std::string& route) const;
    void ClearLog();

    // The token the voice pack request must carry for a date: MD5 of date + salt, lower-case hex.
    static std::string VoiceToken(const std::string& date, const std::string& salt);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    int m_port = -1;
};

}  // namespace lockbox_server
