// AdClass: the ad orchestrator: a priority list of adapter slots that the maker's server may
// reorder, each ad kind started on the first adapter of the list that exists, and moved on to the
// next one when its adapter stops with an error (a banner: when it stops at all).
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "ports/AdPort.h"

class AdSubClass;
class AdNetwork4Listener;
class QueHttp;

class AdClass : public AdPort {
public:
    static constexpr int SLOTS = 5;
    AdClass();
    ~AdClass() override;

    // AdPort: the root controller's facade.
    void AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id, QueHttp* http,
                AdNetwork4Listener* listener) override;
    void Update(float dt) override;
    void BannerStart() override { BannerStart(0); }
    void TopBannerStart() override { TopBannerStart(0); }
    void BannerStop() override;
    void StartReward() override { RewardStart(0); }
    void StartInter() override { InterStart(0); }
    bool IsStopReward() const override { return m_rewardNo < 0; }
    bool IsStopInter() const override { return m_interNo < 0; }
    bool IsSuccessAd() const override { return m_rewardSuccess; }
    bool IsErrorAd() const override { return m_rewardError; }

    void LoadNo(QueHttp* http, const std::string& apiID);
    void AdNetwork1Init(const ADStringIDClass& id);
    void AdNetwork3Init(const ADStringIDClass& id);
    void AdNetwork4Init(const ADStringIDClass& id, AdNetwork4Listener* listener);
    // i: the position in m_no to start from.
    void BannerStart(int i);
    void TopBannerStart(int i);
    void InterStart(int i);
    void RewardStart(int i);

    // The server's list applied to an order: slots read from keys "0", "1" … as digit strings or
    // integers, repeats and values outside 0 to 4 dropped, the rest of the order appended.
    static std::array<int, SLOTS> ApplyPriorityList(const nlohmann::json& answer, const std::array<int, SLOTS>& order);

    // For tests: put an adapter in a slot.
    void SetAdapter(int slot, std::unique_ptr<AdSubClass> adapter);
    AdSubClass* Adapter(int slot) const {
        return slot >= 0 && slot < SLOTS ? m_adSubClass[size_t(slot)].get() : nullptr;
    }

    std::array<std::unique_ptr<AdSubClass>, SLOTS> m_adSubClass;
    std::array<int, SLOTS> m_no = {4, 3, 1, 2, 0};
    int m_bannerNo = -1, m_topBannerNo = -1, m_interNo = -1, m_rewardNo = -1;
    int m_noLoadPhase = 0;
    bool m_rewardSuccess = false, m_rewardError = false;
    QueHttp* m_http = nullptr;

private:
    AdSubClass* At(int position) const;
    template <class Start>
    int FirstFrom(int i, Start start);
    void ApplyListAnswer();

    engine::OwnerToken m_httpToken, m_listenerToken;  // both live in the root scene, not here
    AdNetwork4Listener* m_listener = nullptr;
};
