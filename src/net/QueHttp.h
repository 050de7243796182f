// QueHttp: the game's one way of asking the maker's web server: a component that sends form posts
// with a time parameter, maps every failure to an error number and parses JSON answers. Callers
// start a request and poll IsEnd(); the request belongs to the component and dies with it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"

namespace engine {
class DownloadHandler;
class WebRequest;
}  // namespace engine

enum QUE_RESULT_ERROR_NO : int32_t {
    RESULT_ERROR_NO_NETWORK = -1,
    RESULT_ERROR_NO_NON = 0,
    RESULT_ERROR_NO_DBERROR = 100,
    RESULT_ERROR_NO_VERSION = 200,
    RESULT_ERROR_NO_ARGUMENT = 300,
    RESULT_ERROR_NO_USER_ERROR = 400,
    RESULT_ERROR_NO_SERVER = 500,
};

class QueHttp : public engine::Component {
public:
    struct QuePostData {
        std::string name, value;
    };

    // The maker's web server: --server, else the setting LOCKBOX_SERVER, else the build's address;
    // ends with "/".
    static std::string HTTP_SERVER_URL();
    // The time parameter: the current instant as 100 ns ticks since 0001-01-01 UTC in the low 62
    // bits, the top bit set (so its decimal text starts with "-"). Differs for every request.
    static int64_t TimeNumber();
    static int64_t TimeNumberAt(int64_t unixNanoseconds);
    // url + "?t=" or "&t=" (when it holds a "?") + the time number.
    static std::string WithTime(const std::string& url);

    void HttpRequest(const std::string& url, const std::vector<QuePostData>& postData, bool isJson, bool isBinary,
                     std::shared_ptr<engine::DownloadHandler> handler = nullptr);
    bool IsEnd() const { return m_isEnd; }
    QUE_RESULT_ERROR_NO GetErrorNo() const { return QUE_RESULT_ERROR_NO(m_errNo); }
    const nlohmann::json& GetResultData() const { return m_result_data; }
    const std::string& GetResultText() const { return m_result_text; }
    const std::vector<uint8_t>& GetResultByte() const { return m_result_byte; }
    // The transfer's own message of the last failure ("HTTP 404", "Connection refused" ...).
    const std::string& GetErrorText() const { return m_errorText; }

    static std::string EncodeHTMLForm(const std::vector<QuePostData>& data);
    // The error number of a JSON answer's text (0, 100 or the server's "ERROR_NO"); value gets
    // whatever the parser made of it (null when it is not JSON).
    static QUE_RESULT_ERROR_NO ParseJsonAnswer(const std::string& text, nlohmann::json& value);

    // Size cap and time limit of answers (editor fields; the defaults suit JSON).
    int m_maxBytes = 1 << 20;
    int m_timeoutSeconds = 30;

    bool m_isEnd = false;
    bool m_isBinary = false;
    bool m_isJson = false;
    std::string m_url;
    std::vector<QuePostData> m_post;
    std::vector<uint8_t> m_result_byte;
    std::string m_result_text;
    nlohmann::json m_result_data;
    int m_errNo = RESULT_ERROR_NO_NON;  // a QUE_RESULT_ERROR_NO, or any number the server sent
    int m_requests = 0;                 // requests started (automation watches it)

    static void Register();

private:
    void OnDone(engine::WebRequest& request, bool isJson, bool isBinary);
    std::string m_errorText;
};
