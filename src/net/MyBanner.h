// MyBanner: the maker's own cross-promotion banner on "MyBannerCanvas": which picture and link to
// show is asked from the server at every start; the picture is fetched, shown at the top of the
// visible area, and a tap opens the link.
#pragma once

#include <memory>
#include <optional>

#include <nlohmann/json.hpp>
#include <string>

#include "ports/MyBannerBase.h"

namespace engine {
class Object;
class WebRequest;
}  // namespace engine
class QueHttp;

class MyBanner : public MyBannerBase {
public:
    static constexpr const char* HTTP_REQUEST = "?TYPE=myBanner&ID=";
    static constexpr int MAX_PICTURE_BYTES = 1 << 20;

    void Start() override;
    void Update(float dt) override;

    // MyBannerBase, for the scene base.
    void InitPos(float screenWidth, float screenHeight) override;
    void StartBanner(const std::string& urlId, bool google, bool debug) override { BannerStart(urlId, google, debug); }
    void StopBanner() override { BannerStop(); }
    bool IsStop() const override { return m_phase == 0; }
    bool IsSuccess() const override { return m_success; }

    void BannerStart(const std::string& urlId, bool google, bool debug);
    void BannerStop();
    void OnClick();

    // The server's description: the picture's path and the link (from "google" or "url"); nothing
    // unless all three keys hold strings.
    struct Description {
        std::string banner, link;
    };
    static std::optional<Description> ReadDescription(const nlohmann::json& answer, bool google);

    // The visible height in design units for a device of pixelW x pixelH showing a design of
    // screenW x screenH, and the banner's y for it.
    static float VisibleHeight(float pixelW, float pixelH, float screenW, float screenH, float screenHeight);
    static float TopY(float visibleHeight, float bannerHeight) { return (visibleHeight - bannerHeight) * 0.5f; }

    std::string HTTP_SERVER_URL, HTTP_IMG_URL;
    QueHttp* m_http = nullptr;
    engine::Object* m_imgObj = nullptr;
    std::string m_url, m_imgUrl, m_urlId;
    bool m_google = true;
    bool m_imgFinish = false;
    bool m_success = false;
    int m_phase = 0;

    static void Register();

private:
    void StartPicture();
    std::shared_ptr<engine::WebRequest> m_picture;
    std::string m_requestUrl;  // without the time parameter, for the log
};
