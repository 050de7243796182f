// Stand-in ad orchestrator until the network layer's AdClass replaces it: there are no ad
// networks, so every request ends at once as failed and the callers' fallback paths run.
#pragma once

#include <functional>
#include <memory>

#include "ports/AdPort.h"

class AdClassStandIn : public AdPort {
public:
    void AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id, QueHttp* http,
                AdNetwork4Listener* listener) override;
    void Update(float) override {}
    void BannerStart() override {}
    void TopBannerStart() override {}
    void BannerStop() override {}
    void StartReward() override {}
    void StartInter() override {}
    bool IsStopReward() const override { return true; }
    bool IsStopInter() const override { return true; }
    bool IsSuccessAd() const override { return false; }
    bool IsErrorAd() const override { return true; }
};

// Makes the orchestrator when the root controller starts. The network layer installs its own;
// until then the stand-in below is used.
using AdFactory = std::function<std::unique_ptr<AdPort>()>;
void SetAdFactory(AdFactory factory);
std::unique_ptr<AdPort> MakeAdClass();
