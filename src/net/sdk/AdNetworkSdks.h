// The three ad networks' SDKs as the adapters call them, each in the shape of its kind: network 1
// a banner component and video objects with events, network 3 placements with a listener,
// network 4 calls answered by event strings sent to a named scene object. These are the stand-in
// SDKs (StandInAds.h); on Android the real SDKs' bindings take their place behind the same
// declarations (docs/network.md).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "net/sdk/StandInAds.h"

// --- network 1 ---

// On the scene object "AdNetwork1BannerObject": a bottom banner with received / failed events.
class Network1Banner : public engine::Component {
public:
    void Show();
    void Hide();
    void Update(float dt) override;
    std::function<void()> OnFailedToReceive, OnReceive;
    bool m_shown = false;
    static void Register();

private:
    std::shared_ptr<StandInAdNetwork> m_net = std::make_shared<StandInAdNetwork>(1, "Network 1");
};

// A rewarded or interstitial video of one ad spot. Create refuses a spot that is not six digits
// or a key that is not 40 hex digits, as the SDK does.
class Network1Video {
public:
    static std::unique_ptr<Network1Video> Create(bool rewarded, const std::string& spotId, const std::string& apiKey);
    void Load();
    bool IsLoaded() const;
    void Show();
    // The stand-in runs on the adapter's frame step.
    void Step(float dt) { m_net->Step(dt); }
    std::function<void()> OnFailedToLoad, OnFailedToPlay, OnClosed, OnRewarded;

private:
    explicit Network1Video(bool rewarded) : m_rewarded(rewarded) {}
    bool m_rewarded;
    std::shared_ptr<StandInAdNetwork> m_net = std::make_shared<StandInAdNetwork>(1, "Network 1");
};

// --- network 3 ---

class Network3Listener {
public:
    enum class ShowResult { FAILED, SKIPPED, FINISHED };
    virtual ~Network3Listener() = default;
    virtual void OnReady(const std::string& placement) {}
    virtual void OnError(const std::string& message) {}
    virtual void OnStart(const std::string& placement) {}
    virtual void OnFinish(const std::string& placement, ShowResult result) = 0;
};

class Network3Sdk {
public:
    static constexpr float INIT_SECONDS = 1;
    enum class BannerPosition { TOP_CENTER, BOTTOM_CENTER };
    void AddListener(Network3Listener* listener) { m_listener = listener; }
    // Placements are fetched by the SDK itself once it is initialised.
    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return m_initialized; }
    void SetBannerPosition(BannerPosition p) { m_bannerTop = p == BannerPosition::TOP_CENTER; }
    void ShowBanner(const std::string& placement);
    void HideBanner();
    bool IsReady(const std::string& placement) const;
    void Show(const std::string& placement);
    void Step(float dt);

private:
    Network3Listener* m_listener = nullptr;
    bool m_initialized = false, m_bannerTop = true;
    float m_initLeft = -1;
    std::string m_gameId;
    std::shared_ptr<StandInAdNetwork> m_net = std::make_shared<StandInAdNetwork>(3, "Network 3");
};

// --- network 4 ---

// What receives network 4's event strings (AdNetwork4Listener on its scene object).
class Network4EventReceiver {
public:
    virtual ~Network4EventReceiver() = default;
    virtual void OnAdNetwork4Event(const std::string& ev) = 0;
};

class Network4Sdk {
public:
    void SetSdkKey(const std::string& key) { m_keyOk = key.size() == 86; }
    void SetVerboseLogging(const std::string& on) { m_verbose = on == "true"; }
    void SetTestDeviceIds(const std::string& a, const std::string& b) {}
    void Initialize() { m_initialized = m_keyOk; }
    void SetEventReceiver(const std::string& objectName) { m_receiver = objectName; }
    // Position codes: x −10000 centred; y −40000 top, −50000 bottom.
    void ShowBanner(int x, int y);
    void HideBanner();
    bool IsIncentInterstitialReady() const;
    void ShowIncentInterstitial();
    void LoadIncentInterstitial();
    bool IsInterstitialPreloaded() const;
    void ShowInterstitial();
    void PreloadInterstitial();
    void Step(float dt);

private:
    void Send(const std::string& ev);
    bool m_keyOk = false, m_verbose = false, m_initialized = false;
    std::string m_receiver;
    std::shared_ptr<StandInAdNetwork> m_net = std::make_shared<StandInAdNetwork>(4, "Network 4");
};
