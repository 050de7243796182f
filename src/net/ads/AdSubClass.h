// AdSubClass: one ad network's adapter: the orchestrator's four requests turned into that
// network's calls, its answers into the move, success and error flags the orchestrator polls.
#pragma once

class AdSubClass {
public:
    virtual ~AdSubClass() = default;

    virtual void BannerStart();
    virtual void TopBannerStart();
    virtual void RewardStart();
    virtual void InterStart();
    // The per-frame step, run by the orchestrator (not an engine hook).
    virtual void Update(float dt) {}

    void BannerStop() { m_bannerStop = true; }
    void TopBannerStop() { m_bannerTopStop = true; }
    bool IsBannerEnd() const { return m_bannerMove == 0; }
    bool IsTopBannerEnd() const { return m_bannerTopMove == 0; }
    bool IsRewardEnd() const { return m_rewardMove == 0; }
    bool IsInterEnd() const { return m_interMove == 0; }
    bool IsRewardSuccess() const { return m_rewardSuccess; }
    bool IsRewardError() const { return m_rewardError; }
    bool IsInterError() const { return m_interError; }

    // 0 not running (never started, ended or failed), 1 started, 2 showing (network 1).
    int m_rewardMove = 0;
    int m_interMove = 0;
    int m_bannerMove = 0;
    int m_bannerTopMove = 0;
    bool m_bannerStop = false, m_bannerTopStop = false;
    bool m_bannerSuccess = false, m_bannerTopSuccess = false;
    bool m_rewardSuccess = false;
    bool m_rewardError = false, m_interError = false;

protected:
    void BannerStopError() {
        m_bannerSuccess = false;
        m_bannerMove = 0;
    }
    void TopBannerStopError() {
        m_bannerTopSuccess = false;
        m_bannerTopMove = 0;
    }
    void StopReward(bool error) {
        if (error) m_rewardSuccess = false;
        m_rewardMove = 0;
        m_rewardError = error;
    }
    void StopInter(bool error) {
        m_interMove = 0;
        m_interError = error;
    }
};
