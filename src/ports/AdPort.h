// What the root controller needs of the ad orchestrator, so that neither the shell nor the network
// layer depends on the other: the identifiers handed over at boot, and the requests and marks scenes poll.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QueHttp;
class AdNetwork4Listener;

// One adapter slot's identifiers; a field that a network does not use stays empty.
class ADStringIDClass {
public:
    std::string rewardID, interID, rewardKey, interKey, topBannerID, gameID;
};

class AdPort {
public:
    virtual ~AdPort() = default;
    // The priority list request, then the adapters of slots 1, 3 and 4 whose entry is present.
    virtual void AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id, QueHttp* http,
                        AdNetwork4Listener* listener) = 0;
    virtual void Update(float dt) = 0;
    // Requests start from position 0 of the priority list.
    virtual void BannerStart() = 0;
    virtual void TopBannerStart() = 0;
    virtual void BannerStop() = 0;
    virtual void StartReward() = 0;
    virtual void StartInter() = 0;
    virtual bool IsStopReward() const = 0;
    virtual bool IsStopInter() const = 0;
    virtual bool IsSuccessAd() const = 0;
    virtual bool IsErrorAd() const = 0;
};
