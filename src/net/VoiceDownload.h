// VoiceDownload: one attempt of the title's voice-pack download: the server's date, the token made
// from it and the salt, then the pack, written to a temporary file that replaces "voice.bin" only
// when it arrived whole and opens as a pack.
#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>
#include <string>

#include "ports/VoiceDownloadBase.h"

namespace engine {
class WebRequest;
}
class FileDownloadHandler;
class QueHttp;

class VoiceDownload : public VoiceDownloadBase {
public:
    static constexpr size_t RECEIVE_BUFFER_BYTES = 262144;
    // No pack of ours comes near this; a server sending more is refused.
    static constexpr int64_t MAX_PACK_BYTES = 64 << 20;
    static constexpr const char* DATE_PATH = "GAME/LOCKBOX27/GetDate.php";
    static constexpr const char* VOICE_PATH = "GAME/LOCKBOX27/GetVoice.php";

    ~VoiceDownload() override;
    void Start() override;
    void Update(float dt) override;

    void RequestDate() override;
    int CheckDate() override;
    int LoadDone() const override { return m_loadDone; }
    float LoadProgress() const override { return m_loadProg; }

    // MD5 of the UTF-8 date and the salt, 32 lower-case hex digits.
    static std::string Token(const std::string& date, const std::string& salt);
    // The "Date" string of the server's answer; nothing when it is not an object with one.
    static std::optional<std::string> DateOf(const nlohmann::json& answer);
    // The pack's address without its time number.
    static std::string PackUrl(const std::string& token);

    int m_loadDone = 0;
    float m_loadProg = 0;
    int m_dateRequests = 0, m_packRequests = 0;  // automation watches them

    static void Register();

private:
    void StartPack(const std::string& url);
    void EndPack();
    std::string PartPath() const;

    QueHttp* m_http = nullptr;
    std::shared_ptr<engine::WebRequest> m_request;
    std::shared_ptr<FileDownloadHandler> m_handler;
};
