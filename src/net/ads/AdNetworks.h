// The adapters of the three ad networks (slots 1, 3 and 4 of the orchestrator), and the scene
// object that receives network 4's event strings.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "net/ads/AdSubClass.h"
#include "net/sdk/AdNetworkSdks.h"
#include "ports/AdPort.h"

class AdNetwork1Class : public AdSubClass {
public:
    static constexpr const char* BANNER_OBJECT = "AdNetwork1BannerObject";
    void Init(const ADStringIDClass& id);
    void BannerStart() override;
    void TopBannerStart() override;
    void RewardStart() override;
    void InterStart() override;
    void Update(float dt) override;

    Network1Banner* m_network1Banner = nullptr;
    engine::OwnerToken m_bannerToken;  // the banner's object lives in the root scene, not here
    std::unique_ptr<Network1Video> m_RewardVideoAd;
    std::unique_ptr<Network1Video> m_InterVideoAd;

private:
    Network1Banner* Banner() const { return m_network1Banner && !m_bannerToken.expired() ? m_network1Banner : nullptr; }
};

class AdNetwork3Class : public AdSubClass, public Network3Listener {
public:
    void Init(const ADStringIDClass& id);
    void BannerStart() override;
    void TopBannerStart() override;
    void RewardStart() override;
    void InterStart() override;
    void Update(float dt) override;
    void OnFinish(const std::string& placement, ShowResult result) override;

    std::optional<ADStringIDClass> m_id;
    Network3Sdk m_sdk;
};

class AdNetwork4Class : public AdSubClass {
public:
    static constexpr const char* LISTENER_OBJECT = "AdNetwork4Listener";
    void Init(const ADStringIDClass& id);
    void BannerStart() override;
    void TopBannerStart() override;
    void RewardStart() override;
    void InterStart() override;
    void Update(float dt) override;
    void OnAdNetwork4Event(const std::string& ev);

    std::optional<ADStringIDClass> m_id;
    int m_initTimer = 0;
    Network4Sdk m_sdk;
};

// On the root scene's object "AdNetwork4Listener": hands network 4's event strings to its adapter.
class AdNetwork4Listener : public engine::Component, public Network4EventReceiver {
public:
    void SetAdClass(AdNetwork4Class* adapter) { m_adClass = adapter; }
    void OnAdNetwork4Event(const std::string& ev) override {
        if (m_adClass) m_adClass->OnAdNetwork4Event(ev);
    }
    AdNetwork4Class* m_adClass = nullptr;
    static void Register();
};
