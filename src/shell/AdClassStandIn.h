// Stand-in ad orchestrator until the network layer's AdClass replaces it: there are no ad
// networks, so every request ends at once as failed and the callers' fallback paths run.
#pragma once

#include "shell/AdPort.h"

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
