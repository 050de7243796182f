/*
 * Serves an ad list, banners, pictures and a voice pack from local files, plus the current date,
 * and can spoil its answers on demand. For each request a method of Impl builds a plain Answer,
 * then Send applies the matching faults, logs the request and fills in the response. Date and
 * Voice belong together, since a voice request needs a token made from a date handed out shortly
 * before. Handlers run on several threads, so faults, log and issued dates share one mutex. Start
 * binds the port and launches the listening thread; Stop ends and joins it.
 */
#include "ReferenceServer.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <deque>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace lockbox_server {

namespace {
constexpr const char* kJson = "application/json";

// ok tells only whether the file could be opened, so an empty file counts as a success with an
// empty string.
std::string ReadFile(const std::string& path, bool& ok) {
    std::ifstream f(path, std::ios::binary);
    ok = bool(f);
    if (!ok) return {};
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The server's date as the token passes it through: UTC, digits only.
std::string NowDate() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    // gmtime_r fills the local tm, whereas gmtime would have the pool's threads share one static
    // buffer.
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

// An answer before faults change how it goes out.
struct Answer {
    int status = 200;
    std::string body, type = kJson;
};
}  // namespace

// Splits at the first ':' and then at the first '=', so the text of a 'body' fault may contain
// both. 'adlist:status=503' gives route adlist, kind status, text 503 and value 503. out is
// written only on success and error only on failure.
bool ParseFault(const std::string& line, Fault& out, std::string& error) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) {
        error = "fault '" + line + "': expected ROUTE:KIND[=VALUE]";
        return false;
    }
    Fault f;
    f.route = line.substr(0, colon);
    std::string rest = line.substr(colon + 1);
    const size_t eq = rest.find('=');
    f.kind = rest.substr(0, eq);
    if (eq != std::string::npos) f.text = rest.substr(eq + 1);
    static const char* const routes[] = {"adlist", "banner", "picture", "date", "voice", "*"};
    bool routeOk = false;
    for (const char* r : routes) routeOk |= f.route == r;
    if (!routeOk) {
        error = "fault '" + line + "': unknown route (adlist, banner, picture, date, voice, *)";
        return false;
    }
    static const char* const numeric[] = {"fail", "status", "truncate", "slow", "delay", "huge"};
    static const char* const plain[] = {"nolength", "malformed", "notpack"};
    bool known = f.kind == "body";
    for (const char* k : numeric) {
        if (f.kind != k) continue;
        known = true;
        char* end = nullptr;
        f.value = std::strtoll(f.text.c_str(), &end, 10);
        // On an empty text strtoll reads nothing and leaves end at the final zero, which would
        // pass for a complete parse; hence the separate test for empty.
        if (f.text.empty() || *end != '\0' || f.value < 0) {
            error = "fault '" + line + "': " + f.kind + " needs a number";
            return false;
        }
    }
    for (const char* k : plain) known |= f.kind == k;
    if (!known) {
        error = "fault '" + line +
                "': unknown kind (fail, status, nolength, truncate, slow, delay, malformed, huge, body, notpack)";
        return false;
    }
    out = std::move(f);
    return true;
}

// MD5 over the date directly followed by the salt, as 32 lowercase hex digits with the high half
// of each byte first, so 0x3c gives "3c". Voice compares the text exactly, so a client has to use
// lowercase too.
std::string Server::VoiceToken(const std::string& date, const std::string& salt) {
    const std::string text = date + salt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

struct Server::Impl {
    Options opt;
    std::unique_ptr<httplib::Server> http;  // an SSLServer when a certificate is given
    std::thread thread;
    mutable std::mutex mutex;  // faults, log, issued dates (handlers run on the pool's threads)
    std::vector<LoggedRequest> log;
    // Dates handed out and when, the newest at the back. Voice accepts only tokens made from
    // these.
    std::deque<std::pair<std::string, std::chrono::steady_clock::time_point>> issued;

    // The faults that apply to a request of this route, counted as used.
    std::vector<Fault> Hit(const std::string& route) {
        std::lock_guard lock(mutex);
        // Copies are returned so that Send can sleep and write without holding the lock.
        std::vector<Fault> hit;
        for (Fault& f : opt.faults) {
            if (f.route != route && f.route != "*") continue;
            // Counted before the test: with fail=2 the first two matching requests see 1 and 2 and
            // fail, the third sees 3 and goes through. A '*' fault keeps one count for all routes
            // together.
            ++f.used;
            if (f.kind == "fail" && f.used > f.value) continue;  // its N failures are spent
            hit.push_back(f);
        }
        return hit;
    }

    // Send calls this once the final status is settled but before any delay or body, so a slow or
    // cut answer is already in the log. The query is stored as it arrived, still encoded.
    void Record(const httplib::Request& req, const std::string& route, int status) {
        LoggedRequest r{route, req.method, req.path, {}, status};
        const size_t q = req.target.find('?');
        if (q != std::string::npos) r.query = req.target.substr(q + 1);
        if (opt.verbose)
            std::fprintf(stderr, "%s %s %s -> %d\n", req.method.c_str(), route.c_str(), req.path.c_str(), status);
        std::lock_guard lock(mutex);
        log.push_back(std::move(r));
    }

    // Reads from disk on each request, so an edited file shows in the next answer.
    std::string Content(const std::string& name, bool& ok) const { return ReadFile(opt.contentDir + "/" + name, ok); }

    Answer AdList(const httplib::Request&) {
        bool ok = false;
        Answer a;
        a.body = Content("adlist.json", ok);
        if (!ok) a = {404, "no adlist.json", "text/plain"};
        return a;
    }

    Answer Banner(const httplib::Request& req) {
        if (req.get_param_value("TYPE") != "myBanner") return {400, "unknown TYPE", "text/plain"};
        bool ok = false;
        Answer a;
        // A language may have its own banner: banner-JA.json before banner.json.
        const std::string lang = req.get_param_value("LANG");
        // LANG becomes part of a file name, so one with a slash, dot or backslash is passed over;
        // ok then stays false and the plain banner is used.
        if (!lang.empty() && lang.find_first_of("/.\\") == std::string::npos)
            a.body = Content("banner-" + lang + ".json", ok);
        if (!ok) a.body = Content("banner.json", ok);
        if (!ok) a = {404, "no banner.json", "text/plain"};
        return a;
    }

    Answer Picture(const httplib::Request& req) {
        // The capture is whatever followed /adv/zuvia/ in the path. The rfind with position 0
        // below is a test for the prefix.
        const std::string name = req.matches.size() > 1 ? std::string(req.matches[1]) : "";
        // Pictures only from below images/, never a path that climbs out.
        if (name.rfind("images/", 0) != 0 || name.find("..") != std::string::npos ||
            name.find('\\') != std::string::npos)
            return {404, "no such picture", "text/plain"};
        bool ok = false;
        Answer a{200, Content(name, ok), "image/png"};
        if (!ok) a = {404, "no such picture", "text/plain"};
        return a;
    }

    Answer Date(const httplib::Request&) {
        const std::string date = NowDate();
        {
            std::lock_guard lock(mutex);
            // This happens before faults are applied, so a date still counts as issued when its
            // answer is then spoiled.
            issued.emplace_back(date, std::chrono::steady_clock::now());
            while (issued.size() > 64) issued.pop_front();
        }
        return {200, "{\"Date\":\"" + date + "\"}", kJson};
    }

    // A hash cannot be turned back into its date, so the token of each remembered date is worked
    // out again and compared. The date must be under ten minutes old and still among the last 64.
    // A match does not use the token up, so it can serve several requests. Ages come from the
    // steady clock, which a change of system time does not move.
    Answer Voice(const httplib::Request& req) {
        const std::string token = req.get_param_value("r");
        if (req.get_param_value("d").empty()) return {400, "no device", "text/plain"};
        bool known = false;
        {
            std::lock_guard lock(mutex);
            const auto now = std::chrono::steady_clock::now();
            for (auto& [date, when] : issued)
                if (now - when < std::chrono::minutes(10) && VoiceToken(date, opt.salt) == token) known = true;
        }
        if (!known) return {403, "bad token", "text/plain"};
        bool ok = false;
        Answer a{200, ReadFile(opt.voiceFile, ok), "application/octet-stream"};
        if (!ok) a = {404, "no voice pack", "text/plain"};
        return a;
    }

    // Sends an answer, bent by the faults that apply.
    void Send(const std::string& route, const httplib::Request& req, httplib::Response& res, Answer a) {
        bool nolength = false;
        // truncate starts at -1 because a cut to 0 bytes is a valid fault; for delay and slow 0
        // can mean none, which is why slow=0 is raised to 1 below.
        int64_t truncate = -1, slow = 0, delay = 0;
        // Faults act on the same Answer in list order, so a later one works on what an earlier one
        // left: 'fail' followed by 'body' sends status 500 with the given text. 'malformed' keeps
        // the first half and adds a stray quote, turning 7 bytes into 3 plus the quote.
        for (const Fault& f : Hit(route)) {
            if (f.kind == "fail") a = {500, "injected failure", "text/plain"};
            else if (f.kind == "status") a = {int(f.value), "injected status", "text/plain"};
            else if (f.kind == "nolength") nolength = true;
            else if (f.kind == "truncate") truncate = f.value;
            else if (f.kind == "slow") slow = std::max<int64_t>(1, f.value);
            else if (f.kind == "delay") delay = f.value;
            else if (f.kind == "body") a.body = f.text;
            else if (f.kind == "malformed") a.body = a.body.substr(0, a.body.size() / 2) + "\"";
            else if (f.kind == "notpack") a.body = "this is not a voice pack\n";
            else if (f.kind == "huge") {
                // The JSON frame takes 10 bytes, so n - 10 fillers make exactly n bytes. The n >
                // 12 test also keeps that subtraction from wrapping around.
                const size_t n = size_t(f.value);
                if (a.type == kJson && n > 12) a.body = "{\"pad\":\"" + std::string(n - 10, 'x') + "\"}";
                else a.body = std::string(n, 'x');
            }
        }
        Record(req, route, a.status);
        if (delay > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
        res.status = a.status;
        // Status and body faults are already in a; only those that change how the bytes travel
        // need a provider.
        if (!nolength && truncate < 0 && slow == 0) return res.set_content(a.body, a.type.c_str());

        // httplib calls the provider after Send has returned, so the lambdas share ownership of
        // the body instead of pointing into this stack frame.
        auto body = std::make_shared<std::string>(std::move(a.body));
        const size_t limit = truncate >= 0 ? std::min(body->size(), size_t(truncate)) : body->size();
        // Pieces of a tenth of a second at the slow rate, else of 16 KiB.
        const size_t piece = slow > 0 ? size_t(std::max<int64_t>(1, slow / 10)) : 16384;
        // Sends one piece per call. With slow=5000 each call sleeps 100 ms and sends up to 500
        // bytes; below slow=10 a piece is still one byte.
        auto write = [body, limit, piece, slow](size_t offset, httplib::DataSink& sink) {
            if (offset >= limit) return false;  // a cut body: the connection just closes
            const size_t n = std::min(piece, limit - offset);
            if (slow > 0) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            return sink.write(body->data() + offset, n);
        };
        if (nolength) {
            // Chunked transfer carries no Content-Length. At the full size done() ends the stream
            // properly; a truncate short of that makes write return false first, so the end mark
            // is never sent.
            res.set_chunked_content_provider(a.type.c_str(),
                                             [body, limit, write](size_t offset, httplib::DataSink& sink) {
                                                 if (offset >= body->size()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 return write(offset, sink);
                                             });
        } else {
            // Promises the full size even when limit is smaller: with 1000 bytes and truncate=300
            // the client is told 1000 and receives 300.
            res.set_content_provider(
                body->size(), a.type.c_str(),
                [write](size_t offset, size_t, httplib::DataSink& sink) { return write(offset, sink); });
        }
    }

    template <class F>
    void Route(const std::string& pattern, const std::string& route, F answer) {
        // The Answer is built before Send looks at the faults, so a handler's side effects happen
        // even for a request that is made to fail. Capturing this relies on Impl keeping its
        // address, which holding it through a unique_ptr ensures.
        auto handler = [this, route, answer](const httplib::Request& req, httplib::Response& res) {
            Send(route, req, res, (this->*answer)(req));
        };
        http->Get(pattern, handler);
        http->Post(pattern, handler);
    }
};

Server::Server(Options options) : m(std::make_unique<Impl>()) {
    m->opt = std::move(options);
    if (!m->opt.tlsCert.empty())
        m->http = std::make_unique<httplib::SSLServer>(m->opt.tlsCert.c_str(), m->opt.tlsKey.c_str());
    else m->http = std::make_unique<httplib::Server>();
    if (m->opt.voiceFile.empty()) m->opt.voiceFile = m->opt.contentDir + "/voice.bin";
}

Server::~Server() { Stop(); }

// Returns the port, or -1 when binding fails or the server is not valid, for instance because its
// certificate could not be loaded. With port 0 the system picks a free port, which the caller
// learns from the result or from BaseUrl.
int Server::Start() {
    Impl& s = *m;
    s.Route(R"(/adv/AdList/?)", "adlist", &Impl::AdList);
    // Patterns are matched against the whole path, so '/adv/zuvia/' is still a banner and only
    // something after that slash makes it a picture.
    s.Route(R"(/adv/zuvia/?)", "banner", &Impl::Banner);
    s.Route(R"(/adv/zuvia/(.+))", "picture", &Impl::Picture);
    s.Route(R"(/GAME/LOCKBOX27/GetDate\.php)", "date", &Impl::Date);
    s.Route(R"(/GAME/LOCKBOX27/GetVoice\.php)", "voice", &Impl::Voice);
    if (s.opt.control) {
        // One fault a line replaces every fault; an empty body clears them.
        s.http->Post("/control/faults", [this](const httplib::Request& req, httplib::Response& res) {
            // Faults are gathered first and installed only when each line has parsed, so a bad
            // line answers 400 and leaves the present ones in force. The control paths do not go
            // through Route, so they are neither logged nor faulted.
            std::vector<Fault> faults;
            std::istringstream lines(req.body);
            for (std::string line; std::getline(lines, line);) {
                if (line.empty()) continue;
                Fault f;
                std::string error;
                if (!ParseFault(line, f, error)) {
                    res.status = 400;
                    return res.set_content(error, "text/plain");
                }
                faults.push_back(std::move(f));
            }
            SetFaults(std::move(faults));
            res.set_content("ok", "text/plain");
        });
        s.http->Get("/control/log", [this](const httplib::Request&, httplib::Response& res) {
            std::string out;
            for (const LoggedRequest& r : Log())
                out += r.route + " " + r.method + " " + std::to_string(r.status) + " " + r.path + "?" + r.query + "\n";
            res.set_content(out, "text/plain");
        });
    }
    s.http->set_read_timeout(5, 0);
    s.http->set_write_timeout(5, 0);
    // Binding is done here and not on the new thread, so a failure can be returned and the port is
    // known before listening begins.
    int port = s.opt.port == 0 ? s.http->bind_to_any_port(s.opt.host)
                               : (s.http->bind_to_port(s.opt.host, s.opt.port) ? s.opt.port : -1);
    if (port < 0 || !s.http->is_valid()) return -1;
    m_port = port;
    s.thread = std::thread([this] { m->http->listen_after_bind(); });
    // A stop before the loop runs would be lost: hand the server out only once it listens.
    while (!s.http->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port;
}

// Does nothing before Start or after an earlier Stop, as the thread is then not joinable, so the
// destructor can call it in either case. stop() makes the listening call return, and the join must
// come before Impl is destroyed because the handlers use it.
void Server::Stop() {
    if (!m || !m->thread.joinable()) return;
    m->http->stop();
    m->thread.join();
}

// Needs a successful Start, which sets m_port. The result ends in a slash, so a path is appended
// without one.
std::string Server::BaseUrl() const {
    return (m->opt.tlsCert.empty() ? "http://" : "https://") + m->opt.host + ":" + std::to_string(m_port) + "/";
}

// Replaces the counts along with the list, so setting a fresh 'fail=2' again fails two more
// requests. A request already past Hit goes on with its own copies.
void Server::SetFaults(std::vector<Fault> faults) {
    std::lock_guard lock(m->mutex);
    m->opt.faults = std::move(faults);
}

std::vector<LoggedRequest> Server::Log() const {
    std::lock_guard lock(m->mutex);
    return m->log;
}

// Counts requests whatever their status, injected failures included.
int Server::CountRoute(const std::string& route) const {
    std::lock_guard lock(m->mutex);
    int n = 0;
    for (auto& r : m->log) n += r.route == route;
    return n;
}

// Faults and their used counts stay as they are.
void Server::ClearLog() {
    std::lock_guard lock(m->mutex);
    m->log.clear();
}

}  // namespace lockbox_server
