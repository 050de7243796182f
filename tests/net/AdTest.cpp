// The ad orchestrator and its adapters: the priority list, the fallback from network to network
// in the server's order, and the adapters' rules, with the stand-in SDKs.
#include "net/ads/AdClass.h"

#include "NetFixture.h"
#include "engine/Log.h"
#include "engine/text/Text.h"
#include "net/QueHttp.h"
#include "net/ads/AdNetworks.h"
#include "net/sdk/StandInAdView.h"
#include "net/sdk/StandInAds.h"
#include "state/QueLanguage.h"

namespace {

using Order = std::array<int, 5>;

TEST(AdPriorityList, ServerAnswersReorderTheSlots) {
    const Order builtIn = {4, 3, 1, 2, 0};
    const struct {
        const char* answer;
        Order order;
    } cases[] = {
        {R"({"0": "1", "1": 3})", {1, 3, 4, 2, 0}},
        {R"({"0": 3, "1": 3, "2": 9})", {3, 4, 1, 2, 0}},
        {R"({"1": 1})", {4, 3, 1, 2, 0}},
        {R"({"0": "x1", "1": 1})", {4, 3, 1, 2, 0}},
        {R"({"0": 2.5})", {4, 3, 1, 2, 0}},
        {R"({"0": "0", "1": "1", "2": "2", "3": "3", "4": "4", "5": "4"})", {0, 1, 2, 3, 4}},
        {R"({"0": -1, "1": "2"})", {2, 4, 3, 1, 0}},
        {R"([1, 2])", {4, 3, 1, 2, 0}},
    };
    for (auto& c : cases)
        EXPECT_EQ(AdClass::ApplyPriorityList(nlohmann::json::parse(c.answer), builtIn), c.order) << c.answer;
}

// An adapter whose outcome the test decides.
struct FakeAdapter : AdSubClass {
    std::string* trace;
    int slot;
    bool rewardFails = false, bannerFails = false;
    FakeAdapter(std::string* t, int s) : trace(t), slot(s) {}
    void BannerStart() override {
        *trace += "B" + std::to_string(slot);
        AdSubClass::BannerStart();
        if (bannerFails) BannerStopError();
    }
    void RewardStart() override {
        *trace += "R" + std::to_string(slot);
        AdSubClass::RewardStart();
    }
    void Finish() {
        if (rewardFails) StopReward(true);
        else {
            m_rewardSuccess = true;
            StopReward(false);
        }
    }
};

TEST(AdOrchestrator, RewardWithoutAdaptersEndsAtOnce) {
    AdClass ads;
    ads.RewardStart(0);
    EXPECT_TRUE(ads.IsStopReward());
    EXPECT_FALSE(ads.IsSuccessAd());
    EXPECT_FALSE(ads.IsErrorAd());
}

TEST(AdOrchestrator, RewardFallsBackOnErrorOnly) {
    std::string trace;
    AdClass ads;
    auto* first = new FakeAdapter(&trace, 4);
    auto* second = new FakeAdapter(&trace, 3);
    ads.SetAdapter(4, std::unique_ptr<AdSubClass>(first));
    ads.SetAdapter(3, std::unique_ptr<AdSubClass>(second));
    first->rewardFails = true;
    ads.StartReward();
    first->Finish();
    ads.Update(0);
    EXPECT_EQ(trace, "R4R3");
    EXPECT_TRUE(ads.IsErrorAd());  // while the second one runs, the first one's error shows
    EXPECT_FALSE(ads.IsStopReward());
    second->Finish();
    ads.Update(0);
    EXPECT_TRUE(ads.IsStopReward());
    EXPECT_TRUE(ads.IsSuccessAd());
    EXPECT_FALSE(ads.IsErrorAd());
    // Every adapter failing: stopped with the error mark.
    second->rewardFails = true;
    ads.StartReward();
    first->Finish();
    ads.Update(0);
    second->Finish();
    ads.Update(0);
    EXPECT_TRUE(ads.IsStopReward());
    EXPECT_FALSE(ads.IsSuccessAd());
    EXPECT_TRUE(ads.IsErrorAd());
}

class AdServerTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        m_http = NewObject("MainSceneCamera")->AddComponent<QueHttp>();
        engine::Object* canvas = NewObject("AdCanvas");
        canvas->SetSize({540, 960});
        canvas->AddChild("AdNetwork4Listener")->AddComponent<AdNetwork4Listener>();
        canvas->AddChild("AdNetwork1BannerObject")->AddComponent<Network1Banner>();
    }
    void TearDown() override {
        StandInAdNetwork::SetFillForTests("");
        QueLanguage::SetOriginalLang(QueLanguage::QUE_LANGUAGE_EN);
        NetFixture::TearDown();
    }
    // The game's identifiers for slots 1, 3 and 4, as the boot scene hands them over.
    static std::vector<std::optional<ADStringIDClass>> Ids() {
        std::vector<std::optional<ADStringIDClass>> id(5);
        id[1] = ADStringIDClass{
            "418207", "418208", "3f6c2a9e81d04b7f95e2c4a8d1b06e7f2a9c3d5e", "9b1e4d7a2c5f80e36a9d1c4b7e2f05a8d3c6b9e1",
            "",       ""};
        id[3] = ADStringIDClass{"rewarded", "video", "", "", "banner", "3904117"};
        id[4] = ADStringIDClass{};
        return id;
    }
    // Frames for the ads: the orchestrator steps with the frame, as the root controller runs it.
    template <class F>
    bool AdsUntil(AdClass& ads, F pred, double seconds = 10) {
        return Until(
            [&] {
                ads.Update(m_engine->DeltaTime());
                return pred();
            },
            seconds);
    }
    QueHttp* m_http = nullptr;
};

TEST_F(AdServerTest, FallbackChainFollowsTheServersOrder) {
    // The server puts slot 3 first, then 1, then 4; only network 4 has an ad to show.
    Faults({R"(adlist:body={"0": "3", "1": "1", "2": 4})"});
    StandInAdNetwork::SetFillForTests("3:nofill,1:nofill,4:fill");
    AdClass ads;
    ads.AdInit("Lockbox27", Ids(), nullptr, nullptr);
    ASSERT_TRUE(AdsUntil(ads, [&] { return ads.m_noLoadPhase == 0; }));
    EXPECT_EQ(ads.m_no, (Order{3, 1, 4, 2, 0}));
    EXPECT_NE(m_server->Log().at(0).query.find("LANG=EN&Device=Android&ID=Lockbox27&t=-"), std::string::npos);
    // Network 4 asks its SDK for ads on its 60th step; network 3 is initialised after a second.
    RunFor(0.1);
    ASSERT_TRUE(AdsUntil(ads, [&] { return static_cast<AdNetwork4Class*>(ads.Adapter(4))->m_initTimer == 60; }));
    ASSERT_TRUE(AdsUntil(
        ads, [&] { return static_cast<AdNetwork3Class*>(ads.Adapter(3))->m_sdk.IsInitialized(); }, 5));
    std::vector<int> positions;
    ads.StartReward();
    ASSERT_TRUE(AdsUntil(ads, [&] {
        if (positions.empty() || positions.back() != ads.m_rewardNo) positions.push_back(ads.m_rewardNo);
        return m_engine->GetWorld().FindIncludingInactive("AdPlaceholder") != nullptr;
    }));
    // 3 failed at once (not ready), 1 after its load; 4 shows.
    EXPECT_EQ(positions, (std::vector<int>{1, 2}));
    engine::Object* ad = m_engine->GetWorld().FindIncludingInactive("AdPlaceholder");
    auto* view = ad->GetComponent<StandInAdView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_caption->GetText(), "Network 4 - rewarded video");
    // Closed before the countdown: skipped, neither earned nor an error.
    view->Close();
    ASSERT_TRUE(AdsUntil(ads, [&] { return ads.IsStopReward(); }));
    EXPECT_FALSE(ads.IsSuccessAd());
    EXPECT_FALSE(ads.IsErrorAd());
}

TEST_F(AdServerTest, ListArrivingLateKeepsRunningBannersOnTheirAdapter) {
    Faults({R"(adlist:body={"0": "1", "1": "3", "2": 4})", "adlist:delay=300"});
    StandInAdNetwork::SetFillForTests("on");
    AdClass ads;
    ads.AdInit("Lockbox27", Ids(), nullptr, nullptr);
    ads.BannerStart();
    EXPECT_EQ(ads.m_bannerNo, 0);  // slot 4 in the built-in order
    ASSERT_TRUE(AdsUntil(ads, [&] { return ads.m_noLoadPhase == 0; }));
    EXPECT_EQ(ads.m_no, (Order{1, 3, 4, 2, 0}));
    EXPECT_EQ(ads.m_bannerNo, 2);
    // Its banner failing now falls to position 3 (slot 2, none) and on to nothing.
    static_cast<AdNetwork4Class*>(ads.Adapter(4))->OnAdNetwork4Event("LOADBANNERFAILED 204");
    ads.Update(0);
    EXPECT_EQ(ads.m_bannerNo, -1);
}

TEST_F(AdServerTest, AdapterRules) {
    StandInAdNetwork::SetFillForTests("on");
    AdNetwork4Class n4;
    n4.Init({});
    for (auto lang : {QueLanguage::QUE_LANGUAGE_JA, QueLanguage::QUE_LANGUAGE_EN}) {
        QueLanguage::SetOriginalLang(lang);
        const bool ja = lang == QueLanguage::QUE_LANGUAGE_JA;
        n4.BannerStart();
        n4.TopBannerStart();
        EXPECT_EQ(n4.m_bannerMove, ja ? 0 : 1) << ja;
        EXPECT_EQ(n4.m_bannerTopMove, ja ? 1 : 0) << ja;
        // Containment with the trailing blank, not equality.
        n4.OnAdNetwork4Event("xx LOADBANNERFAILED");
        EXPECT_EQ(n4.m_bannerMove + n4.m_bannerTopMove, 1);
        n4.OnAdNetwork4Event("ERR LOADBANNERFAILED 204 no fill");
        EXPECT_EQ(n4.m_bannerMove + n4.m_bannerTopMove, 0);
    }
    // Network 4 before its SDK has any ad: both videos fail at once.
    n4.RewardStart();
    n4.InterStart();
    EXPECT_TRUE(n4.m_rewardError && n4.m_interError);

    // Network 1 without its banner object fails every bottom banner at once.
    m_engine->GetWorld().FindIncludingInactive("AdNetwork1BannerObject")->Destroy();
    m_engine->Frame();
    AdNetwork1Class n1;
    n1.Init(*Ids()[1]);
    n1.BannerStart();
    EXPECT_EQ(n1.m_bannerMove, 0);
    n1.TopBannerStart();
    EXPECT_TRUE(n1.m_bannerTopStop);

    // Network 3: a ready interstitial counts as done at once; a skipped video earns nothing.
    AdNetwork3Class n3;
    n3.Init(*Ids()[3]);
    for (int i = 0; i < 120; ++i) n3.Update(1.0f / 60);
    ASSERT_TRUE(Until([&] {
        n3.Update(1.0f / 60);
        return n3.m_sdk.IsReady("video");
    }));
    n3.InterStart();
    EXPECT_EQ(n3.m_interMove, 0);
    EXPECT_FALSE(n3.m_interError);
    n3.RewardStart();
    EXPECT_EQ(n3.m_rewardMove, 1);
    n3.OnFinish("rewarded", Network3Listener::ShowResult::SKIPPED);
    EXPECT_FALSE(n3.m_rewardSuccess);
    EXPECT_FALSE(n3.m_rewardError);
    EXPECT_EQ(n3.m_rewardMove, 0);
}

}  // namespace
