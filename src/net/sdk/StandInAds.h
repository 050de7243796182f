// The stand-in ad networks: what the three SDKs do, without a network: an ad loads after a short
// time or fails to, shows as an on-screen placeholder with a countdown and a close button, and
// ends finished, skipped or failed. Which of that happens is a setting, per network:
//   LOCKBOX_STANDIN_ADS = on | off | "1:fill,3:nofill,4:playfail"
// (fill: ads load and play; nofill: no ad to load; playfail: loads, then cannot play). The default
// is on in a window and off headless, so tests see ads only when they ask for them.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"

namespace engine {
class Object;
}
class StandInAdView;

enum class StandInFill { FILL, NO_FILL, PLAY_FAIL };
enum class StandInKind { INTERSTITIAL, REWARDED };
enum class StandInResult { FINISHED, SKIPPED, FAILED };

// Held by shared pointer: placeholders that arrive after the network is gone find it gone.
class StandInAdNetwork : public std::enable_shared_from_this<StandInAdNetwork> {
public:
    static constexpr float LOAD_SECONDS = 0.5f;
    static constexpr float INTERSTITIAL_SECONDS = 3;
    static constexpr float REWARDED_SECONDS = 5;

    StandInAdNetwork(int network, std::string name) : m_network(network), m_name(std::move(name)) {}
    ~StandInAdNetwork();

    // The setting for this network (tests may replace it).
    static StandInFill FillOf(int network);
    static void SetFillForTests(const std::string& setting);

    // Runs the timers; the orchestrator that owns the stand-ins steps them every frame.
    void Step(float dt);

    // Videos: loaded(ok) comes LOAD_SECONDS later. Show puts up the placeholder; ended(result)
    // comes when it is closed (finished only after its countdown ran out).
    void Load(StandInKind kind, std::function<void(bool ok)> loaded);
    bool IsLoaded(StandInKind kind) const { return m_loaded[int(kind)]; }
    void Show(StandInKind kind, std::function<void(StandInResult)> ended);
    bool IsShowing() const { return !m_view.Gone(); }

    // Banners: a strip at the top or the bottom; received(ok) comes LOAD_SECONDS later.
    void ShowBanner(bool top, std::function<void(bool ok)> received);
    void HideBanner();
    bool BannerShown() const { return !m_banner.Gone(); }

    int Network() const { return m_network; }

private:
    struct Timer {
        float left = -1;
        std::function<void()> fire;
    };
    void Schedule(Timer& t, std::function<void()> fire) {
        t.left = LOAD_SECONDS;
        t.fire = std::move(fire);
    }
    static engine::Object* Canvas();
    // A placeholder on screen; the scene may free it first (its component's token tells).
    struct Placed {
        engine::Object* obj = nullptr;
        engine::OwnerToken token;
        bool Gone() const { return !obj || token.expired(); }
        void Take(engine::Object* o);
        void Destroy();
    };

    int m_network;
    std::string m_name;
    bool m_loaded[2] = {false, false};
    Timer m_load[2], m_bannerTimer;
    Placed m_view, m_banner;
    int m_bannerGen = 0;  // the latest ShowBanner; older strips arriving late are dropped
};
