/*
 * Turns the orchestrator's banner, reward and interstitial requests into calls on three networks'
 * SDKs, and the answers into the flags it polls. Network 1 loads a video on request and Update
 * shows it once loaded; networks 3 and 4 need an ad fetched beforehand and otherwise report an
 * error at once. A banner stop is only a flag until the next Update hides the strip and sets the
 * move to 0. Update also steps the videos of network 1 and the SDKs of networks 3 and 4, so
 * without it their loads would not finish.
 */
#include "net/ads/AdNetworks.h"

#include "config/Net.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"
#include "state/QueLanguage.h"

namespace {
// Network 4's two banner starts test this in opposite senses, so for a given answer one shows a
// strip and the other ends at once.
bool DeviceIsJapanese() { return QueLanguage::GetOriginalLang() == QueLanguage::QUE_LANGUAGE_JA; }
}  // namespace

// --- network 1 ---

void AdNetwork1Class::Init(const ADStringIDClass& id) {
    if (Banner()) return;
    engine::World* w = engine::World::Current();
    if (engine::Object* o = w ? w->FindIncludingInactive(BANNER_OBJECT) : nullptr) {
        if ((m_network1Banner = o->GetComponent<Network1Banner>())) {
            // The banner belongs to the scene and may go before this adapter does; Banner() checks
            // this token before handing out the raw pointer.
            m_bannerToken = m_network1Banner->Token();
            m_network1Banner->OnFailedToReceive = [this] {
                // A failed banner takes the same way out as a requested stop: the move stays 1
                // until the next Update sees the flag, hides the banner and sets it to 0.
                m_bannerStop = true;
                m_bannerSuccess = false;
            };
            m_network1Banner->OnReceive = [this] { m_bannerSuccess = true; };
            m_network1Banner->Hide();
        }
    }
    // A spot the SDK refuses leaves its video missing; its requests then fail at start.
    if (!id.rewardID.empty() && !id.rewardKey.empty()) {
        if ((m_RewardVideoAd = Network1Video::Create(true, id.rewardID, id.rewardKey))) {
            m_RewardVideoAd->OnFailedToLoad = [this] { StopReward(true); };
            m_RewardVideoAd->OnFailedToPlay = [this] { StopReward(true); };
            m_RewardVideoAd->OnClosed = [this] { StopReward(false); };
            // OnClosed follows OnRewarded for a completed video. Both end in StopReward(false),
            // which leaves m_rewardSuccess alone, so the reward survives the close.
            m_RewardVideoAd->OnRewarded = [this] {
                m_rewardSuccess = true;
                StopReward(false);
            };
        }
    }
    if (!id.interID.empty() && !id.interKey.empty()) {
        if ((m_InterVideoAd = Network1Video::Create(false, id.interID, id.interKey))) {
            m_InterVideoAd->OnFailedToLoad = [this] { StopInter(true); };
            m_InterVideoAd->OnFailedToPlay = [this] { StopInter(true); };
            m_InterVideoAd->OnClosed = [this] { StopInter(false); };
        }
    }
}

void AdNetwork1Class::BannerStart() {
    if (!Banner()) return BannerStopError();
    // The base call also clears m_bannerStop; a stop left from an earlier banner would otherwise
    // make the next Update hide the new one.
    AdSubClass::BannerStart();
    Banner()->Show();
}

void AdNetwork1Class::TopBannerStart() {
    // No top banner on this network.
    TopBannerStopError();
    m_bannerTopSuccess = false;
    m_bannerTopStop = true;
    m_bannerTopMove = 0;
}

void AdNetwork1Class::RewardStart() {
    if (!m_RewardVideoAd) return StopReward(true);
    // The flags go to move 1 before the load is asked for, since Update shows the video only from
    // that state.
    AdSubClass::RewardStart();
    m_RewardVideoAd->Load();
}

void AdNetwork1Class::InterStart() {
    if (!m_InterVideoAd) return StopInter(true);
    AdSubClass::InterStart();
    m_InterVideoAd->Load();
}

void AdNetwork1Class::Update(float dt) {
    // Stepping comes first because a failed load reports from inside Step: the move is then
    // already 0 and the show check below is passed over.
    if (m_RewardVideoAd) m_RewardVideoAd->Step(dt);
    if (m_InterVideoAd) m_InterVideoAd->Step(dt);
    if (m_bannerMove == 1 && m_bannerStop) {
        if (Banner()) Banner()->Hide();
        m_bannerMove = 0;
    }
    if (m_rewardMove == 1 && m_RewardVideoAd && m_RewardVideoAd->IsLoaded()) {
        // Move 2 keeps the next frame from calling Show again while the video is on screen.
        m_rewardMove = 2;
        m_RewardVideoAd->Show();
    }
    if (m_interMove == 1 && m_InterVideoAd && m_InterVideoAd->IsLoaded()) {
        m_interMove = 2;
        m_InterVideoAd->Show();
    }
}

// --- network 3 ---

void AdNetwork3Class::Init(const ADStringIDClass& id) {
    if (m_id) return;
    m_id = id;
    // The listener is registered before Initialize, so it is in place for whatever the SDK
    // reports.
    m_sdk.AddListener(this);
    m_sdk.Initialize(id.gameID, false);
}

void AdNetwork3Class::BannerStart() { BannerStopError(); }  // no bottom banner on this network

void AdNetwork3Class::TopBannerStart() {
    // An initialised SDK implies that m_id is set, because Init stores it before it calls
    // Initialize; hence no separate check before m_id is read below.
    if (!m_sdk.IsInitialized()) return TopBannerStopError();
    AdSubClass::TopBannerStart();
    m_sdk.SetBannerPosition(Network3Sdk::BannerPosition::TOP_CENTER);
    m_sdk.ShowBanner(m_id->topBannerID);
}

void AdNetwork3Class::RewardStart() {
    if (!m_id || !m_sdk.IsReady(m_id->rewardID)) return StopReward(true);
    AdSubClass::RewardStart();
    m_sdk.Show(m_id->rewardID);
}

void AdNetwork3Class::InterStart() {
    if (!m_id || !m_sdk.IsReady(m_id->interID)) return StopInter(true);
    AdSubClass::InterStart();
    m_sdk.Show(m_id->interID);
    // Counted as done while it is still on screen.
    StopInter(false);
}

void AdNetwork3Class::Update(float dt) {
    m_sdk.Step(dt);
    if (m_bannerTopMove == 1 && m_bannerTopStop) {
        m_sdk.HideBanner();
        m_bannerTopMove = 0;
    }
}

void AdNetwork3Class::OnFinish(const std::string&, ShowResult result) {
    switch (result) {
    case ShowResult::FAILED:
        engine::Log("The ad did not finish due to an error.");
        StopReward(true);
        break;
    // A skipped ad is no error, so the orchestrator does not move on to another network;
    // m_rewardSuccess is left as it was, and RewardStart had cleared it.
    case ShowResult::SKIPPED: StopReward(false); break;
    case ShowResult::FINISHED:
        m_rewardSuccess = true;
        StopReward(false);
        break;
    }
}

// --- network 4 ---

void AdNetwork4Class::Init(const ADStringIDClass& id) {
    if (m_id) return;
    m_id = id;
    // The key has to precede Initialize, which adopts the result of the key's length check; in the
    // other order the SDK stays uninitialised and its ready checks return false.
    m_sdk.SetSdkKey(config::AD4_SDK_KEY);
    m_sdk.SetVerboseLogging("true");
    m_sdk.SetTestDeviceIds(config::AD4_TEST_DEVICE_IDS[0], config::AD4_TEST_DEVICE_IDS[1]);
    m_sdk.Initialize();
    engine::Log("AdNetwork4: initialised");
}

void AdNetwork4Class::Update(float dt) {
    m_sdk.Step(dt);
    // Counts Update calls, not seconds. On the 60th the receiver is named and both ad kinds are
    // requested; the counter then stays at 60, so this runs once. Reward and interstitial starts
    // before then find nothing loaded and fail.
    if (m_initTimer < 60 && ++m_initTimer == 60) {
        m_sdk.SetEventReceiver(LISTENER_OBJECT);
        m_sdk.PreloadInterstitial();
        m_sdk.LoadIncentInterstitial();
    }
    if (m_bannerMove == 1 && m_bannerStop) {
        m_sdk.HideBanner();
        m_bannerMove = 0;
    }
    if (m_bannerTopMove == 1 && m_bannerTopStop) {
        m_sdk.HideBanner();
        m_bannerTopMove = 0;
    }
}

void AdNetwork4Class::BannerStart() {
    // On a Japanese device this network serves only the top banner, elsewhere only the bottom one.
    if (DeviceIsJapanese()) {
        // Move 0 without success reads as a banner that has ended, so the orchestrator can try its
        // next slot.
        m_bannerSuccess = false;
        m_bannerMove = 0;
        return;
    }
    m_bannerSuccess = true;
    m_bannerMove = 1;
    m_bannerStop = false;
    m_sdk.ShowBanner(-10000, -50000);
}

void AdNetwork4Class::TopBannerStart() {
    if (!DeviceIsJapanese()) {
        m_bannerTopSuccess = false;
        m_bannerTopMove = 0;
        return;
    }
    m_bannerTopSuccess = true;
    m_bannerTopStop = false;
    m_bannerTopMove = 1;
    m_sdk.ShowBanner(-10000, -40000);
}

void AdNetwork4Class::RewardStart() {
    // Nothing is loaded on demand here: the ad must come from the first request in Update or from
    // the reload after the previous video was hidden.
    if (!m_sdk.IsIncentInterstitialReady()) {
        m_rewardMove = 0;
        m_rewardSuccess = false;
        m_rewardError = true;
        return;
    }
    m_rewardMove = 1;
    m_rewardSuccess = false;
    m_rewardError = false;
    m_sdk.ShowIncentInterstitial();
}

void AdNetwork4Class::InterStart() {
    if (!m_sdk.IsInterstitialPreloaded()) {
        m_interMove = 0;
        m_interError = true;
        return;
    }
    m_interError = false;
    m_interMove = 1;
    m_sdk.ShowInterstitial();
}

// Matches by substring, so an event may carry extra text such as an error code. A completed video
// sends REWARDAPPROVEDINFO, then HIDDENREWARDED, which does not touch m_rewardSuccess; a skipped
// one sends only the second, leaving the false set by RewardStart. Load results of rewarded ads
// need no action, since readiness is asked for at start.
void AdNetwork4Class::OnAdNetwork4Event(const std::string& ev) {
    engine::Log("AdNetwork4 event: " + ev);
    auto has = [&](const char* word) { return ev.find(word) != std::string::npos; };
    if (has("LOADBANNERFAILED ")) {
        // One failure event serves both banner positions, so the moves tell which request was
        // running.
        if (m_bannerMove >= 1) {
            m_bannerSuccess = false;
            m_bannerMove = 0;
        }
        if (m_bannerTopMove >= 1) {
            m_bannerTopSuccess = false;
            m_bannerTopMove = 0;
        }
    } else if (has("HIDDENINTER")) {
        m_interMove = 0;
        m_interError = false;
        // A loaded ad is used up by showing it, so the next one is requested as soon as this one
        // is gone.
        m_sdk.PreloadInterstitial();
    } else if (has("REWARDAPPROVEDINFO")) {
        // Earned while the video may still be on screen.
        m_rewardMove = 0;
        m_rewardSuccess = true;
        m_rewardError = false;
    } else if (has("LOADEDREWARDED") || has("LOADREWARDEDFAILED")) {
    } else if (has("HIDDENREWARDED")) {
        m_rewardMove = 0;
        m_rewardError = false;
        m_sdk.LoadIncentInterstitial();
    }
}

void AdNetwork4Listener::Register() { engine::Registry::Get().Register<AdNetwork4Listener>("AdNetwork4Listener"); }
