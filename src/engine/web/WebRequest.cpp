/*
 * Runs HTTP transfers without blocking: Send hands a request to the current Web, and each Step
 * lets libcurl move the active transfers on. Received bytes come back through OnWrite during that
 * step, into the handler or the request's own buffer. Ended transfers are taken off the multi
 * handle and then closed by Finish, which records the result and calls Completed. m_active holds a
 * shared_ptr to each running request, which keeps the raw pointers given to libcurl valid.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "engine/Log.h"

namespace engine {

namespace {
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}  // namespace

WebRequest::WebRequest(std::string url, bool post, std::string body)
    : m_url(std::move(url)), m_postBody(std::move(body)), m_post(post) {}

WebRequest::~WebRequest() {
    // Still set only when Finish never ran, as when the Web went away in mid-transfer.
    if (m_curl) curl_easy_cleanup(static_cast<CURL*>(m_curl));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string formBody) {
    // The constructor is private, so make_shared cannot reach it; Send needs a shared_ptr to exist
    // for shared_from_this.
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), true, std::move(formBody)));
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest(std::move(url), false, {}));
}

void WebRequest::Send() {
    Web* web = Web::Current();
    // Completed runs inside this call, so it has to be set before Send.
    if (!web) return Finish(Result::ConnectionError, "no engine to send '" + m_url + "'");
    web->Start(shared_from_this());
}

void WebRequest::Abort() {
    if (IsDone()) return;
    // Detached before Finish frees the handle. This releases the list's shared_ptr, so the caller
    // must hold one of its own.
    if (Web* web = Web::Current()) web->Remove(*this);
    Finish(Result::ConnectionError, "aborted");
}

float WebRequest::DownloadProgress() const {
    if (m_handler) return m_handler->GetProgress();
    if (m_contentLength == 0) return 0;
    return std::min(1.0f, float(double(m_received) / double(m_contentLength)));
}

// libcurl takes a return value other than len as an order to abort. The flags m_tooLarge and
// m_refused tell Step why, since both cases reach it as the same write error.
size_t WebRequest::OnWrite(char* data, size_t size, size_t n, void* self) {
    auto& r = *static_cast<WebRequest*>(self);
    const size_t len = size * n;
    // The headers are in by the first piece of the body, so the length can be asked for here, and
    // the handler hears of it before any data.
    if (!r.m_lengthSeen) {
        r.m_lengthSeen = true;
        curl_off_t cl = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(r.m_curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl) == CURLE_OK &&
            cl > 0) {
            r.m_contentLength = uint64_t(cl);
            if (r.m_handler) r.m_handler->ReceiveContentLengthHeader(r.m_contentLength);
        }
    }
    // Counted as it arrives: a server may send more than it announced, or announce nothing.
    if (r.m_maxBytes > 0 && r.m_received + len > uint64_t(r.m_maxBytes)) {
        // With a cap of 1000, 900 received and 200 more arriving, the piece is dropped whole and
        // m_received stays at 900.
        r.m_tooLarge = true;
        return 0;
    }
    r.m_received += len;
    if (r.m_handler) {
        if (!r.m_handler->ReceiveData(reinterpret_cast<const uint8_t*>(data), len)) {
            r.m_refused = true;
            return 0;
        }
    } else {
        r.m_body.insert(r.m_body.end(), data, data + len);
    }
    return len;
}

void WebRequest::Finish(Result result, std::string error) {
    // Set before the callbacks, so they already see the request as done.
    m_result = result;
    m_error = std::move(error);
    if (m_curl) {
        curl_easy_cleanup(static_cast<CURL*>(m_curl));
        m_curl = nullptr;
    }
    if (result == Result::Success && m_handler) m_handler->CompleteContent();
    if (Completed && !OwnerGone()) {
        auto cb = std::move(Completed);  // the callback may drop the request's last owner
        Completed = nullptr;
        cb(*this);
    }
}

// --- the transfers in flight ---

namespace {
Web* g_current = nullptr;
}  // namespace

Web* Web::Current() { return g_current; }

Web::Web() {
    GlobalInit();
    m_multi = curl_multi_init();
    g_current = this;
}

Web::~Web() {
    // A newer Web may have taken over g_current, which must then stay.
    if (g_current == this) g_current = nullptr;
    for (auto& r : m_active) {
        // libcurl wants easy handles off the multi handle before either is cleaned up. Completed
        // is cleared so that no callback runs during shutdown.
        curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(r->m_curl));
        r->Completed = nullptr;
    }
    m_active.clear();
    if (m_multi) curl_multi_cleanup(static_cast<CURLM*>(m_multi));
}

void Web::Start(const std::shared_ptr<WebRequest>& request) {
    WebRequest& r = *request;
    if (r.m_curl) return;  // already running
    CURL* c = curl_easy_init();
    if (!c || !m_multi) {
        if (c) curl_easy_cleanup(c);
        return r.Finish(WebRequest::Result::ConnectionError, "cannot start a transfer");
    }
    // A non-null m_curl also marks the request as running, and OnWrite reads the handle from it.
    r.m_curl = c;
    curl_easy_setopt(c, CURLOPT_URL, r.m_url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Certificates are always checked; there is no switch to turn that off.
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);  // 400 and above: an error, the body ignored
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, 15L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, r.m_timeout);
    // Less than 1 byte per second for m_stall seconds ends the transfer as timed out.
    if (r.m_stall > 0) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, r.m_stall);
    }
    // Turns down an announced length above the cap before the body is read; OnWrite counts the
    // rest.
    if (r.m_maxBytes > 0) curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(r.m_maxBytes));
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    if (r.m_handler)
        curl_easy_setopt(c, CURLOPT_BUFFERSIZE,
                         long(std::clamp<size_t>(r.m_handler->BufferSize(), 1024, CURL_MAX_READ_SIZE)));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WebRequest::OnWrite);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &r);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, r.m_errorBuffer);
    curl_easy_setopt(c, CURLOPT_PRIVATE, &r);
    if (r.m_post) {
        // The size must come first: COPYPOSTFIELDS copies that many bytes at once, and without it
        // would stop at the first zero byte.
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(r.m_postBody.size()));
        curl_easy_setopt(c, CURLOPT_COPYPOSTFIELDS, r.m_postBody.c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(m_multi), c) != CURLM_OK)
        return r.Finish(WebRequest::Result::ConnectionError, "cannot start a transfer");
    m_active.push_back(request);
}

void Web::Remove(WebRequest& request) {
    if (request.m_curl) curl_multi_remove_handle(static_cast<CURLM*>(m_multi), static_cast<CURL*>(request.m_curl));
    auto it = std::find_if(m_active.begin(), m_active.end(), [&](auto& p) { return p.get() == &request; });
    if (it != m_active.end()) m_active.erase(it);
}

void Web::Step() {
    if (m_active.empty()) return;
    // Transfers whose owner is gone are dropped without a word.
    for (size_t i = 0; i < m_active.size();) {
        // This copy keeps the request alive after Remove erases the list's entry. The erase moves
        // the next one to index i, so i does not advance then.
        std::shared_ptr<WebRequest> r = m_active[i];
        if (!r->OwnerGone()) {
            ++i;
            continue;
        }
        Remove(*r);
        r->Completed = nullptr;
        r->Finish(WebRequest::Result::ConnectionError, "aborted: its owner is gone");
    }
    int running = 0;
    curl_multi_perform(static_cast<CURLM*>(m_multi), &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(m_multi), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        WebRequest* raw = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &raw);
        if (!raw) continue;
        std::shared_ptr<WebRequest> r = raw->shared_from_this();
        // Code and status are read out first, because msg is no longer valid once its handle is
        // removed.
        const CURLcode code = msg->data.result;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_RESPONSE_CODE, &r->m_status);
        Remove(*r);
        std::string detail = r->m_errorBuffer[0] ? std::string(r->m_errorBuffer) : curl_easy_strerror(code);
        if (code == CURLE_OK) r->Finish(WebRequest::Result::Success, {});
        else if (r->m_tooLarge || code == CURLE_FILESIZE_EXCEEDED)
            r->Finish(WebRequest::Result::TooLarge, "answer above " + std::to_string(r->m_maxBytes) + " bytes");
        else if (code == CURLE_HTTP_RETURNED_ERROR)
            r->Finish(WebRequest::Result::ProtocolError, "HTTP " + std::to_string(r->m_status));
        else if (r->m_refused) r->Finish(WebRequest::Result::ConnectionError, "the download handler refused the data");
        else r->Finish(WebRequest::Result::ConnectionError, detail);
    }
}

// Works on bytes, so a space becomes %20 and the two UTF-8 bytes of é become %C3%A9. ch is
// unsigned so that ch >> 4 stays an index from 0 to 15.
std::string Web::Escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char ch : text) {
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9') || ch == '-' ||
            ch == '.' || ch == '_' || ch == '~') {
            out += char(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace engine
