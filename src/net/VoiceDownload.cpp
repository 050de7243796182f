/*
 * Downloads the voice pack with two requests in a row. RequestDate asks for the date through
 * QueHttp and the caller polls CheckDate, which turns the date into a token and starts the pack
 * request. From then on Update copies the progress until the request is done, and EndPack judges
 * the file and installs it. m_loadDone holds the outcome: 0 while nothing has ended, 1 installed,
 * -1 for a failed transfer or file operation, -2 for a file that is no voice pack.
 */
#include "net/VoiceDownload.h"

#include <openssl/evp.h>

#include <cstdio>
#include <filesystem>

#include "config/Net.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/web/WebRequest.h"
#include "net/FileDownloadHandler.h"
#include "net/QueHttp.h"
#include "state/GlobalData.h"
#include "state/VoicePack.h"

VoiceDownload::~VoiceDownload() = default;

void VoiceDownload::Start() { m_http = GetObject()->GetComponent<QueHttp>(); }

std::string VoiceDownload::Token(const std::string& date, const std::string& salt) {
    const std::string text = date + salt;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &len, EVP_md5(), nullptr) != 1) return {};
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        // The high four bits come first: a byte 0x3c adds "3", then "c".
        out += hex[digest[i] >> 4];
        out += hex[digest[i] & 15];
    }
    return out;
}

std::string VoiceDownload::PackUrl(const std::string& token) {
    return QueHttp::HTTP_SERVER_URL() + VOICE_PATH + "?r=" + token + "&d=Android";
}

// The temporary file lies beside the final one, so the rename in EndPack stays within one
// directory.
std::string VoiceDownload::PartPath() const { return GlobalData::VoiceFilePath() + ".part"; }

void VoiceDownload::RequestDate() {
    if (!m_http) m_http = GetObject()->GetComponent<QueHttp>();
    ++m_dateRequests;
    if (m_http) m_http->HttpRequest(QueHttp::HTTP_SERVER_URL() + DATE_PATH, {}, true, false);
}

// Returns -1 while the answer is awaited, 0 once the pack request has started and 1 on failure.
// Polling must stop after 0: the end flag stays set, so another call would start the pack again.
int VoiceDownload::CheckDate() {
    if (!m_http) {
        engine::Log("Data Result Error: no QueHttp beside the voice download");
        return 1;
    }
    if (!m_http->IsEnd()) return -1;
    if (m_http->GetErrorNo() != RESULT_ERROR_NO_NON) {
        engine::LogF("Data Result Error: %d", int(m_http->GetErrorNo()));
        return 1;
    }
    const std::optional<std::string> date = DateOf(m_http->GetResultData());
    if (!date) {
        engine::Log("Data Error");
        return 1;
    }
    StartPack(PackUrl(Token(*date, config::VoiceSalt())));
    return 0;
}

std::optional<std::string> VoiceDownload::DateOf(const nlohmann::json& answer) {
    if (!answer.is_object()) return std::nullopt;
    auto it = answer.find("Date");
    // A date that is not a string cannot make a token: the same as no date.
    if (it == answer.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

void VoiceDownload::StartPack(const std::string& url) {
    m_loadDone = 0;
    m_loadProg = 0;
    ++m_packRequests;
    // The handler opens the temporary file at once, which empties any leftover of an earlier
    // attempt.
    m_handler = std::make_shared<FileDownloadHandler>(PartPath(), RECEIVE_BUFFER_BYTES);
    m_request = engine::WebRequest::Get(url + "&t=" + std::to_string(QueHttp::TimeNumber()));
    m_request->SetDownloadHandler(m_handler);
    m_request->SetMaxBytes(MAX_PACK_BYTES);
    // A pack may take long on a slow line; only a stalled one is given up.
    m_request->SetTimeout(0);
    m_request->SetStallSeconds(30);
    m_request->SetOwner(*this);
    m_request->Send();
}

void VoiceDownload::Update(float) {
    // m_request doubles as the running flag: EndPack moves it out, so each download is judged
    // once.
    if (!m_request) return;
    if (!m_request->IsDone()) {
        m_loadProg = m_request->DownloadProgress();
        return;
    }
    EndPack();
}

void VoiceDownload::EndPack() {
    auto request = std::move(m_request);
    auto handler = std::move(m_handler);
    // Closing comes before the checks: it settles WriteFailed and puts the buffered bytes into the
    // file that is then opened and renamed, or removed.
    handler->Finish();
    std::error_code ec;
    const std::string part = PartPath();
    auto fail = [&](int result, const std::string& why) {
        engine::Log(why);
        std::filesystem::remove(part, ec);
        m_loadDone = result;
    };
    if (request->GetResult() != engine::WebRequest::Result::Success)
        return fail(-1, request->Error() + "\nData Load Error:");
    // Whole means every announced byte arrived and every byte reached the disk.
    if (handler->WriteFailed()) return fail(-1, "Data Load Error: the pack could not be written");
    // A length of 0 means no size was announced and skips the check; 900 bytes of an announced
    // 1000 fail it.
    if (handler->length > 0 && uint64_t(handler->offset) != handler->length)
        return fail(-1, "Data Load Error: " + std::to_string(handler->offset) + " of " +
                            std::to_string(handler->length) + " bytes");
    // Tested under its temporary name, so a bad download leaves an installed pack untouched.
    if (!VoicePack::Open(part)) return fail(-2, "Data Error: the download is not a voice pack");
    std::filesystem::rename(part, GlobalData::VoiceFilePath(), ec);
    // The message text is built before fail runs, whose remove call overwrites ec.
    if (ec) return fail(-1, "Data Load Error: " + ec.message());
    m_loadProg = 1;
    m_loadDone = 1;
}

void VoiceDownload::Register() {
    engine::Registry::Get()
        .Register<VoiceDownload>("VoiceDownload")
        .State("m_loadDone", &VoiceDownload::m_loadDone)
        .State("m_loadProg", &VoiceDownload::m_loadProg)
        .State("m_dateRequests", &VoiceDownload::m_dateRequests)
        .State("m_packRequests", &VoiceDownload::m_packRequests);
}
