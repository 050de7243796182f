// The engine's web requests: form posts and plain GETs on libcurl's multi interface, stepped on
// the main thread in the frame's asynchronous step (it never waits on the network), with a time
// limit and a size cap on every answer and TLS verification always on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {

// Takes a download's bytes as they arrive instead of the request keeping them (main thread).
class DownloadHandler {
public:
    virtual ~DownloadHandler() = default;
    // The largest piece handed to ReceiveData at once.
    virtual size_t BufferSize() const { return 64 * 1024; }
    // False aborts the transfer (it then ends as a connection error).
    virtual bool ReceiveData(const uint8_t* data, size_t length) = 0;
    // The length the server announced, once it is known; never called without one.
    virtual void ReceiveContentLengthHeader(uint64_t length) {}
    virtual float GetProgress() const { return 0; }
    // All data has arrived (not called after a failure).
    virtual void CompleteContent() {}
};

class WebRequest : public std::enable_shared_from_this<WebRequest> {
public:
    enum class Result {
        InProgress,
        Success,
        ConnectionError,  // below HTTP: no connection, lookup, TLS, timeout, aborted
        ProtocolError,    // HTTP status 400 or above
        TooLarge,         // the answer passed the size cap
    };
    static constexpr int64_t DEFAULT_MAX_BYTES = 1 << 20;
    static constexpr long DEFAULT_TIMEOUT_SECONDS = 30;

    // A form post with an url-encoded body, or a plain GET.
    static std::shared_ptr<WebRequest> Post(std::string url, std::string formBody);
    static std::shared_ptr<WebRequest> Get(std::string url);
    ~WebRequest();
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Before Send.
    void SetDownloadHandler(std::shared_ptr<DownloadHandler> handler) { m_handler = std::move(handler); }
    void SetMaxBytes(int64_t bytes) { m_maxBytes = bytes; }
    // Whole-transfer limit; 0: none, only the stall limit (nothing received for StallSeconds).
    void SetTimeout(long seconds) { m_timeout = seconds; }
    void SetStallSeconds(long seconds) { m_stall = seconds; }
    // The request belongs to a component: when it is destroyed the transfer is dropped and
    // Completed is never called.
    void SetOwner(const Component& owner) {
        m_owner = owner.Token();
        m_owned = true;
    }
    // Starts the transfer; it runs in later frames. Without an engine it fails at once.
    void Send();
    // Stops a running transfer; it ends as a connection error ("aborted").
    void Abort();

    bool IsDone() const { return m_result != Result::InProgress; }
    Result GetResult() const { return m_result; }
    long ResponseCode() const { return m_status; }
    const std::string& Error() const { return m_error; }
    const std::string& Url() const { return m_url; }
    // The answer, when no download handler took it.
    const std::vector<uint8_t>& Bytes() const { return m_body; }
    std::string Text() const { return std::string(m_body.begin(), m_body.end()); }
    uint64_t ReceivedBytes() const { return m_received; }
    uint64_t ContentLength() const { return m_contentLength; }
    // 0 to 1: the handler's progress, else received / announced length (0 without a length).
    float DownloadProgress() const;

    std::function<void(WebRequest&)> Completed;

private:
    friend class Web;
    WebRequest(std::string url, bool post, std::string body);
    static size_t OnWrite(char* data, size_t size, size_t n, void* self);
    void Finish(Result result, std::string error);
    bool OwnerGone() const { return m_owned && m_owner.expired(); }

    std::string m_url, m_postBody;
    bool m_post;
    std::shared_ptr<DownloadHandler> m_handler;
    int64_t m_maxBytes = DEFAULT_MAX_BYTES;
    long m_timeout = DEFAULT_TIMEOUT_SECONDS, m_stall = 20;
    OwnerToken m_owner;
    bool m_owned = false;

    void* m_curl = nullptr;  // CURL*, while the transfer runs
    char m_errorBuffer[256] = {};
    Result m_result = Result::InProgress;
    bool m_tooLarge = false, m_refused = false, m_lengthSeen = false;
    long m_status = 0;
    std::string m_error;
    std::vector<uint8_t> m_body;
    uint64_t m_received = 0, m_contentLength = 0;
};

// The transfers in flight: one multi handle, owned by the engine and stepped in frame step 2.
class Web {
public:
    Web();
    ~Web();
    Web(const Web&) = delete;
    Web& operator=(const Web&) = delete;
    // The engine's, while it lives: requests start there.
    static Web* Current();

    // Moves every transfer on as far as the network allows without waiting, then delivers the
    // finished ones.
    void Step();
    int ActiveCount() const { return int(m_active.size()); }
    // The request's text with every byte but A-Z a-z 0-9 - . _ ~ as %XX.
    static std::string Escape(std::string_view text);

private:
    friend class WebRequest;
    void Start(const std::shared_ptr<WebRequest>& request);
    void Remove(WebRequest& request);
    void* m_multi = nullptr;  // CURLM*
    std::vector<std::shared_ptr<WebRequest>> m_active;
};

}  // namespace engine
