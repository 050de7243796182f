/*
 * Drives the banner as a state machine that Update advances by at most one phase a frame: 0 idle,
 * 1 ask the server, 2 wait for the description, 3 wait for the picture, 4 shown. BannerStart only
 * sets phase 1 and leaves the requests to Update. The picture's callback sets m_imgFinish, which
 * phase 3 polls. Failures along the way go through BannerStop, back to phase 0 with the image
 * hidden.
 */
#include "net/MyBanner.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/ui/RawImage.h"
#include "engine/web/WebRequest.h"
#include "net/QueHttp.h"
#include "state/QueLanguage.h"

namespace {
// The camera's design height (CameraAwake's SCREEN_HEIGHT); the shell sizes it to the reference.
constexpr float kDesignHeight = 960;
}  // namespace

void MyBanner::Start() {
    m_imgObj = GetObject()->Find("MyBannerImage");
    m_http = GetObject()->GetComponent<QueHttp>();
}

float MyBanner::VisibleHeight(float pixelW, float pixelH, float screenW, float screenH, float screenHeight) {
    if (pixelH <= 0 || screenH <= 0 || screenW <= 0) return screenHeight;
    // For a 640 x 960 design, a 1080 x 1920 device gives r = 0.5625 / 0.6667 = 0.84375 and a
    // height of 960 / 0.84375 = 1137.8; a wider device keeps 960.
    const float r = (pixelW / pixelH) / (screenW / screenH);
    // A device taller than the design shows more height.
    return r >= 1 ? screenHeight : screenHeight / r;
}

void MyBanner::InitPos(float screenWidth, float screenHeight) {
    // Without a running engine the design size stands in for the device, so r is 1 and the height
    // stays kDesignHeight.
    float pw = screenWidth, ph = screenHeight;
    if (engine::Engine* e = engine::Engine::Current()) {
        pw = float(e->GetInput().ScreenWidth());
        ph = float(e->GetInput().ScreenHeight());
    }
    const float h = VisibleHeight(pw, ph, screenWidth, screenHeight, kDesignHeight);
    engine::Vec2 p = GetObject()->LocalPosition();
    // A visible height of 960 and a banner 100 high give y = 430: its upper edge, 430 + 50, lies
    // at half the height.
    p.y = TopY(h, GetObject()->Size().y);
    GetObject()->SetLocalPosition(p);
}

void MyBanner::BannerStart(const std::string& urlId, bool google, bool) {
    HTTP_SERVER_URL = QueHttp::HTTP_SERVER_URL() + "adv/zuvia/";
    HTTP_IMG_URL = HTTP_SERVER_URL;
    // Cleared here and not in BannerStop, so IsSuccess still tells how the last run went after a
    // stop.
    m_success = false;
    m_urlId = urlId;
    m_google = google;
    m_phase = 1;
}

void MyBanner::BannerStop() {
    m_phase = 0;
    if (m_imgObj) m_imgObj->SetActive(false);
}

void MyBanner::OnClick() {
    if (!m_url.empty()) engine::platform::OpenURL(m_url);
}

void MyBanner::Update(float) {
    switch (m_phase) {
    case 1:
        m_requestUrl = HTTP_SERVER_URL + HTTP_REQUEST + m_urlId + "&LANG=" + QueLanguage::GetLanguageName();
        if (!m_http) {
            engine::Log("Banner Result Error:" + m_requestUrl);
            BannerStop();
            break;
        }
        m_http->HttpRequest(m_requestUrl, {}, true, false);
        m_phase = 2;
        break;
    case 2: {
        // HttpRequest cleared the end flag, so the end of an earlier finished request is not taken
        // for this one.
        if (!m_http->IsEnd()) break;
        if (m_http->GetErrorNo() != RESULT_ERROR_NO_NON) {
            engine::Log("Banner Result Error:" + m_requestUrl);
            BannerStop();
            break;
        }
        const auto d = ReadDescription(m_http->GetResultData(), m_google);
        if (!d) {
            engine::Log("Banner Error");
            BannerStop();
            break;
        }
        m_imgUrl = HTTP_IMG_URL + d->banner;
        m_url = d->link;
        // Cleared before the request goes out, so a flag left by an earlier picture cannot end the
        // wait in phase 3.
        m_imgFinish = false;
        StartPicture();
        m_phase = 3;
        break;
    }
    case 3:
        if (!m_imgFinish) break;
        if (m_imgObj) m_imgObj->SetActive(true);
        m_success = true;
        m_phase = 4;
        break;
    default: break;
    }
}

std::optional<MyBanner::Description> MyBanner::ReadDescription(const nlohmann::json& d, bool google) {
    if (!d.is_object()) return std::nullopt;
    // Yields a pointer into d, valid only while d lives; the returned Description holds copies.
    auto text = [&](const char* key) -> const std::string* {
        auto it = d.find(key);
        return it != d.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
    };
    // All three keys must be there, whichever link is used.
    const std::string *banner = text("banner"), *g = text("google"), *url = text("url");
    if (!banner || !g || !url) return std::nullopt;
    return Description{*banner, google ? *g : *url};
}

void MyBanner::StartPicture() {
    // Always "?t=", whatever the address holds.
    m_imgUrl += "?t=" + std::to_string(QueHttp::TimeNumber());
    m_picture = engine::WebRequest::Get(m_imgUrl);
    m_picture->SetMaxBytes(MAX_PICTURE_BYTES);
    m_picture->SetOwner(*this);
    m_picture->Completed = [this](engine::WebRequest& r) {
        // A failed transfer, a missing element and bytes that do not load all end up in this one
        // text, so a single branch below handles them.
        std::string error = r.Error();
        engine::RawImage* img = m_imgObj ? m_imgObj->GetComponent<engine::RawImage>() : nullptr;
        if (error.empty() && !img) error = "no picture element";
        if (error.empty()) {
            const auto& bytes = r.Bytes();
            img->LoadPixelsFromMemory(bytes.data(), bytes.size(), error);
        }
        if (!error.empty()) {
            engine::Log("Banner Image Error: " + error);
            // A stop or a new start meanwhile: this picture's failure is not the banner's.
            if (m_phase == 3) BannerStop();
            return;
        }
        img->Apply();
        m_imgFinish = true;
    };
    m_picture->Send();
}

void MyBanner::Register() {
    engine::Registry::Get()
        .Register<MyBanner>("MyBanner")
        .State("m_phase", &MyBanner::m_phase)
        .State("m_success", &MyBanner::m_success)
        .State("m_url", &MyBanner::m_url)
        .State("m_imgUrl", &MyBanner::m_imgUrl)
        .Op("OnClick", &MyBanner::OnClick);
}
