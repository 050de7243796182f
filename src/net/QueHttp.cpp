/*
 * Turns a form post into state a caller can poll: an end flag, an error number and a result as
 * JSON, text or bytes. HttpRequest clears the flag and sends; OnDone runs at completion, stores
 * the result and sets the flag last, so whoever sees IsEnd finds the rest in place. The component
 * has one set of result fields, which a later answer overwrites, so a result must be read before
 * the next request.
 */
#include "net/QueHttp.h"

#include <chrono>
#include <cstdlib>

#include "config/Net.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/web/WebRequest.h"

std::string QueHttp::HTTP_SERVER_URL() {
    std::string url = engine::platform::ServerOverride();
    if (url.empty())
        if (const char* setting = std::getenv(config::HTTP_SERVER_SETTING)) url = setting;
    if (url.empty()) url = std::string(config::HTTP_SERVER_URL);
    // back() needs at least one character, so the built-in address must not be empty. The closing
    // slash lets callers append paths directly.
    if (url.back() != '/') url += '/';
    return url;
}

int64_t QueHttp::TimeNumberAt(int64_t unixNanoseconds) {
    // 0001-01-01 to 1970-01-01 in 100 ns ticks.
    constexpr int64_t kEpochTicks = 621355968000000000LL;
    constexpr uint64_t kLow62 = (uint64_t(1) << 62) - 1;
    int64_t ticks = unixNanoseconds / 100 + kEpochTicks;
    if (ticks < 0) ticks += int64_t(1) << 62;
    // For 0 nanoseconds the ticks are 621355968000000000; setting the top bit takes 2^63 from the
    // signed value, which gives -8602016068854775808.
    return int64_t((uint64_t(ticks) & kLow62) | (uint64_t(1) << 63));
}

int64_t QueHttp::TimeNumber() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return TimeNumberAt(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}

std::string QueHttp::WithTime(const std::string& url) {
    return url + (url.find('?') == std::string::npos ? "?t=" : "&t=") + std::to_string(TimeNumber());
}

std::string QueHttp::EncodeHTMLForm(const std::vector<QuePostData>& data) {
    std::string out;
    for (size_t i = 0; i < data.size(); ++i) {
        if (i) out += '&';
        // Names and values are escaped one by one before joining, so a "&" or "=" inside a value
        // cannot split the form.
        out += engine::Web::Escape(data[i].name) + "=" + engine::Web::Escape(data[i].value);
    }
    return out;
}

QUE_RESULT_ERROR_NO QueHttp::ParseJsonAnswer(const std::string& text, nlohmann::json& value) {
    // Any failure to parse or convert is an unusable answer, never an exception that escapes.
    value = nlohmann::json::parse(text, nullptr, false);
    // With exceptions turned off the parser marks bad text by a discarded value; null replaces it
    // so that readers get an ordinary JSON value.
    if (value.is_discarded()) {
        value = nullptr;
        return RESULT_ERROR_NO_DBERROR;
    }
    if (!value.is_object()) return RESULT_ERROR_NO_DBERROR;
    auto it = value.find("ERROR_NO");
    if (it == value.end()) return RESULT_ERROR_NO_NON;
    if (it->is_number_integer()) {
        // Its low 32 bits, whatever the enumeration names.
        const uint64_t raw = it->is_number_unsigned() ? it->get<uint64_t>() : uint64_t(it->get<int64_t>());
        // An "ERROR_NO" of 4294967295 thus becomes -1, the same number as a network failure.
        return QUE_RESULT_ERROR_NO(int32_t(uint32_t(raw)));
    }
    return RESULT_ERROR_NO_DBERROR;
}

void QueHttp::HttpRequest(const std::string& url, const std::vector<QuePostData>& postData, bool isJson, bool isBinary,
                          std::shared_ptr<engine::DownloadHandler> handler) {
    m_url = WithTime(url);
    m_post = postData;
    m_isJson = isJson;
    m_isBinary = isBinary;
    m_isEnd = false;
    ++m_requests;
    auto request = engine::WebRequest::Post(m_url, EncodeHTMLForm(m_post));
    request->SetMaxBytes(m_maxBytes);
    request->SetTimeout(m_timeoutSeconds);
    if (handler) request->SetDownloadHandler(std::move(handler));
    request->SetOwner(*this);
    // An earlier request still running is not stopped: it writes its result when it ends.
    request->Completed = [this, isJson, isBinary](engine::WebRequest& r) { OnDone(r, isJson, isBinary); };
    request->Send();
}

// The modes come as parameters because m_isJson and m_isBinary may already describe a later
// request. On a failed transfer the result fields keep what an earlier request left, so callers
// must test GetErrorNo first.
void QueHttp::OnDone(engine::WebRequest& r, bool isJson, bool isBinary) {
    using R = engine::WebRequest::Result;
    m_errorText = r.Error();
    switch (r.GetResult()) {
    case R::Success:
        m_errNo = RESULT_ERROR_NO_NON;
        if (isBinary) m_result_byte = r.Bytes();
        else if (isJson) m_errNo = ParseJsonAnswer(r.Text(), m_result_data);
        else m_result_text = r.Text();
        break;
    case R::ProtocolError:
    case R::TooLarge:  // an answer nobody can use, like a broken one
        m_errNo = RESULT_ERROR_NO_DBERROR;
        break;
    default: m_errNo = RESULT_ERROR_NO_NETWORK; break;
    }
    m_isEnd = true;
}

void QueHttp::Register() {
    engine::Registry::Get()
        .Register<QueHttp>("QueHttp")
        .Field("maxBytes", &QueHttp::m_maxBytes)
        .Field("timeoutSeconds", &QueHttp::m_timeoutSeconds)
        .State("m_isEnd", &QueHttp::m_isEnd)
        .State("m_errNo", &QueHttp::m_errNo)
        .State("m_url", &QueHttp::m_url)
        .State("m_requests", &QueHttp::m_requests);
}
