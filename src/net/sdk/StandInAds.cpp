/*
 * Imitates an ad network: loads and banner answers run on timers that Step counts down, while
 * videos and banner strips are placeholders instantiated asynchronously on the ad canvas. Load
 * marks a kind as loaded, Show uses that mark up and reports the result when the view closes.
 * Asynchronous callbacks hold a weak reference to the network, so it must be owned by a
 * shared_ptr.
 */
#include "net/sdk/StandInAds.h"

#include <cstdlib>
#include <sstream>

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "engine/text/Text.h"
#include "net/sdk/StandInAdView.h"

namespace {
std::string& TestSetting() {
    static std::string s;
    return s;
}

StandInFill ParseFill(const std::string& word, StandInFill fallback) {
    if (word == "fill" || word == "on") return StandInFill::FILL;
    if (word == "nofill" || word == "off") return StandInFill::NO_FILL;
    if (word == "playfail") return StandInFill::PLAY_FAIL;
    return fallback;
}

constexpr const char* kCanvas = "AdCanvas";
constexpr const char* kVideoTemplate = "ad_placeholder";
constexpr const char* kBannerTemplate = "ad_banner_placeholder";
}  // namespace

// The test setting wins over the environment variable. A single word applies to all networks, and
// an unknown one falls back to no ads when headless, ads otherwise. With "1:fill,3:nofill",
// network 1 fills while 3 and 4 do not. Items are not trimmed, so a space before a number keeps it
// from matching.
StandInFill StandInAdNetwork::FillOf(int network) {
    std::string setting = TestSetting();
    if (setting.empty()) {
        const char* env = std::getenv("LOCKBOX_STANDIN_ADS");
        setting = env ? env : "";
    }
    const StandInFill base = engine::platform::IsHeadless() ? StandInFill::NO_FILL : StandInFill::FILL;
    if (setting.find(':') == std::string::npos) return ParseFill(setting, base);
    // "1:fill,3:nofill": networks not named have no ads.
    std::istringstream in(setting);
    for (std::string item; std::getline(in, item, ',');) {
        const size_t colon = item.find(':');
        if (colon != std::string::npos && item.substr(0, colon) == std::to_string(network))
            return ParseFill(item.substr(colon + 1), StandInFill::NO_FILL);
    }
    return StandInFill::NO_FILL;
}

void StandInAdNetwork::SetFillForTests(const std::string& setting) { TestSetting() = setting; }

StandInAdNetwork::~StandInAdNetwork() {
    // Instantiations still under way are not cancelled here; their callbacks find the weak
    // reference expired and destroy what they produced.
    HideBanner();
    m_view.Destroy();
}

void StandInAdNetwork::Placed::Take(engine::Object* o) {
    obj = o;
    auto* c = o ? o->GetComponent<StandInAdView>() : nullptr;
    token = c ? c->Token() : engine::OwnerToken();
}

void StandInAdNetwork::Placed::Destroy() {
    // The raw pointer is touched only after Gone() has been asked, since the object can disappear
    // with its scene.
    if (!Gone()) obj->Destroy();
    obj = nullptr;
}

void StandInAdNetwork::Step(float dt) {
    for (Timer* t : {&m_load[0], &m_load[1], &m_bannerTimer}) {
        if (t->left < 0) continue;
        t->left -= dt;
        if (t->left >= 0) continue;
        // Moved out and cleared before the call, because the callback may schedule this same timer
        // again, as network 3 does when it reloads after a failed play. Clearing afterwards would
        // wipe the new callback.
        auto fire = std::move(t->fire);
        t->fire = nullptr;
        if (fire) fire();
    }
}

void StandInAdNetwork::Load(StandInKind kind, std::function<void(bool)> loaded) {
    const int k = int(kind);
    m_loaded[k] = false;
    Schedule(m_load[k], [this, k, loaded = std::move(loaded)] {
        // The setting is read when the timer fires, not when the load is requested. PLAY_FAIL
        // counts as loaded, since that failure belongs to Show.
        m_loaded[k] = FillOf(m_network) != StandInFill::NO_FILL;
        if (loaded) loaded(m_loaded[k]);
    });
}

engine::Object* StandInAdNetwork::Canvas() {
    engine::World* w = engine::World::Current();
    return w && engine::Engine::Current() ? w->FindIncludingInactive(kCanvas) : nullptr;
}

void StandInAdNetwork::Show(StandInKind kind, std::function<void(StandInResult)> ended) {
    const int k = int(kind);
    const bool rewarded = kind == StandInKind::REWARDED;
    engine::Object* canvas = Canvas();
    // Fails if nothing is loaded, a play failure is set, there is no canvas, or an earlier video
    // is still up. A canvas also proves that an engine exists, so Engine::Current() is used
    // unchecked below.
    if (!m_loaded[k] || FillOf(m_network) == StandInFill::PLAY_FAIL || !canvas || !m_view.Gone()) {
        m_loaded[k] = false;
        // Real SDKs report a failed play in a later callback, never inside the call.
        Schedule(m_load[k], [ended] { ended(StandInResult::FAILED); });
        return;
    }
    m_loaded[k] = false;  // an ad is shown once
    auto op = engine::Engine::Current()->GetAssets().Instantiate(kVideoTemplate, canvas);
    op->Completed = [self = weak_from_this(), this, rewarded, ended](engine::AsyncOp& done) {
        engine::Object* o = done.Succeeded() ? static_cast<engine::InstanceLoad&>(done).Result() : nullptr;
        // The network may have been destroyed during the instantiation. This check has to precede
        // any use of a member, and the orphaned object is destroyed here because nobody else holds
        // it.
        if (self.expired()) {
            if (o) o->Destroy();
            return;
        }
        StandInAdView* view = o ? o->GetComponent<StandInAdView>() : nullptr;
        if (!view) {
            engine::Log("stand-in ads: no placeholder to show (" + done.Error() + ")");
            return ended(StandInResult::FAILED);
        }
        m_view.Take(o);
        const std::string caption = m_name + (rewarded ? " - rewarded video" : " - interstitial");
        view->Open(caption, rewarded ? REWARDED_SECONDS : INTERSTITIAL_SECONDS, rewarded,
                   [self, this, ended](bool completed) {
                       if (self.expired()) return;
                       // The view goes before the result is reported: the callback may lead to
                       // another Show, which refuses while a view is still held.
                       m_view.Destroy();
                       ended(completed ? StandInResult::FINISHED : StandInResult::SKIPPED);
                   });
    };
}

void StandInAdNetwork::ShowBanner(bool top, std::function<void(bool)> received) {
    HideBanner();
    // Identifies this request. If it is 6, a later HideBanner makes the counter 7, and a strip
    // that arrives late with 6 is destroyed instead of placed.
    const int gen = ++m_bannerGen;
    const bool fill = FillOf(m_network) == StandInFill::FILL;
    engine::Object* canvas = Canvas();
    if (fill && canvas) {
        auto op = engine::Engine::Current()->GetAssets().Instantiate(kBannerTemplate, canvas);
        op->Completed = [self = weak_from_this(), this, top, gen](engine::AsyncOp& done) {
            engine::Object* o = done.Succeeded() ? static_cast<engine::InstanceLoad&>(done).Result() : nullptr;
            if (!o) return;
            // Hidden or replaced meanwhile: this strip is not wanted any more.
            if (self.expired() || gen != m_bannerGen || !m_banner.Gone()) return o->Destroy();
            m_banner.Take(o);
            engine::Vec2 p = o->LocalPosition();
            // A strip 100 high gets y = 430 at the top and -430 at the bottom: 480 less half its
            // height.
            p.y = (top ? 1 : -1) * (480 - o->Size().y * 0.5f);
            o->SetLocalPosition(p);
            if (engine::Object* t = o->FindDeep("BannerText"))
                if (auto* text = t->GetComponent<engine::Text>()) text->SetText(m_name + " - banner");
        };
    }
    // The answer depends on the setting and canvas found at the request, not on whether the strip
    // has been instantiated by now.
    Schedule(m_bannerTimer, [this, fill, canvas, received] {
        const bool ok = fill && canvas;
        // HideBanner clears the timer's callback, which is this very function; it can go on
        // because Step moved it out before calling it.
        if (!ok) HideBanner();
        if (received) received(ok);
    });
}

void StandInAdNetwork::HideBanner() {
    // Raised even when no strip is up, so that an instantiation still under way is discarded on
    // arrival.
    ++m_bannerGen;
    m_bannerTimer.left = -1;
    m_bannerTimer.fire = nullptr;
    m_banner.Destroy();
}
