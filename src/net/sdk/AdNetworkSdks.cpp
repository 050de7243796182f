/*
 * Gives three differently shaped ad SDKs a common base: each banner, video or SDK object holds its
 * own StandInAdNetwork and passes loads, shows and banners on to it. Results travel back in the
 * shape of the network: std::function events for network 1, a listener for network 3, event
 * strings to a scene object for network 4. Load and banner results arrive from a later Step, so
 * each object must be stepped by its owner.
 */
#include "net/sdk/AdNetworkSdks.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/World.h"

// --- network 1 ---

void Network1Banner::Show() {
    // Records the request, not the outcome: a banner that fails to arrive leaves this true until
    // Hide.
    m_shown = true;
    m_net->ShowBanner(false, [this](bool ok) {
        if (ok && OnReceive) OnReceive();
        if (!ok && OnFailedToReceive) OnFailedToReceive();
    });
}

void Network1Banner::Hide() {
    m_shown = false;
    // This also drops an answer still pending, so a banner hidden early raises neither OnReceive
    // nor OnFailedToReceive.
    m_net->HideBanner();
}

void Network1Banner::Update(float dt) { m_net->Step(dt); }

void Network1Banner::Register() {
    engine::Registry::Get().Register<Network1Banner>("Network1Banner").State("m_shown", &Network1Banner::m_shown);
}

// Returns null for a malformed spot or key, which the adapter treats as a network without that
// video. For example, spot "123456" passes, while "12345" fails on length and "12345a" on its last
// character.
std::unique_ptr<Network1Video> Network1Video::Create(bool rewarded, const std::string& spotId,
                                                     const std::string& apiKey) {
    auto digits = [](const std::string& s, size_t n, bool hex) {
        if (s.size() != n) return false;
        // The character type must be unsigned: isdigit and isxdigit are undefined for negative
        // values other than EOF.
        for (unsigned char c : s)
            if (!(hex ? std::isxdigit(c) : std::isdigit(c))) return false;
        return true;
    };
    if (!digits(spotId, 6, false) || !digits(apiKey, 40, true)) return nullptr;
    // Plain new, because the constructor is private and std::make_unique could not reach it.
    return std::unique_ptr<Network1Video>(new Network1Video(rewarded));
}

void Network1Video::Load() {
    const StandInKind kind = m_rewarded ? StandInKind::REWARDED : StandInKind::INTERSTITIAL;
    // Only failure raises an event; success is found by polling IsLoaded.
    m_net->Load(kind, [this](bool ok) {
        if (!ok && OnFailedToLoad) OnFailedToLoad();
    });
}

bool Network1Video::IsLoaded() const {
    return m_net->IsLoaded(m_rewarded ? StandInKind::REWARDED : StandInKind::INTERSTITIAL);
}

void Network1Video::Show() {
    m_net->Show(m_rewarded ? StandInKind::REWARDED : StandInKind::INTERSTITIAL, [this](StandInResult r) {
        // A failed play raises OnFailedToPlay alone. Otherwise OnClosed comes last, preceded by
        // OnRewarded if a rewarded video ran to its end.
        if (r == StandInResult::FAILED) {
            if (OnFailedToPlay) OnFailedToPlay();
            return;
        }
        if (r == StandInResult::FINISHED && m_rewarded && OnRewarded) OnRewarded();
        if (OnClosed) OnClosed();
    });
}

// --- network 3 ---

void Network3Sdk::Initialize(const std::string& gameId, bool) {
    m_gameId = gameId;
    // Only starts the countdown; Step completes the initialisation, and until then IsReady returns
    // false and banners are ignored.
    m_initLeft = INIT_SECONDS;
}

void Network3Sdk::Step(float dt) {
    // A negative value means no initialisation is pending, so the block completes once per
    // Initialize. From 1 with steps of 0.25, the fourth step reaches 0 and the fifth, at -0.25,
    // completes it. A game id that is not 7 characters long leaves the SDK uninitialised.
    if (m_initLeft >= 0) {
        m_initLeft -= dt;
        if (m_initLeft < 0) {
            m_initialized = m_gameId.size() == 7;
            // It fetches an ad of each kind as soon as it is up.
            if (m_initialized) {
                m_net->Load(StandInKind::INTERSTITIAL, nullptr);
                m_net->Load(StandInKind::REWARDED, nullptr);
            }
        }
    }
    m_net->Step(dt);
}

void Network3Sdk::ShowBanner(const std::string&) {
    if (m_initialized) m_net->ShowBanner(m_bannerTop, nullptr);
}

void Network3Sdk::HideBanner() { m_net->HideBanner(); }

// The stand-in's placements: the one named "rewarded" plays a rewarded video, any other one an
// interstitial (the real network configures its placements on its own side).
bool Network3Sdk::IsReady(const std::string& placement) const {
    if (!m_initialized) return false;
    if (placement == "rewarded") return m_net->IsLoaded(StandInKind::REWARDED);
    return m_net->IsLoaded(StandInKind::INTERSTITIAL);
}

void Network3Sdk::Show(const std::string& placement) {
    const bool rewarded = placement == "rewarded";
    const StandInKind kind = rewarded ? StandInKind::REWARDED : StandInKind::INTERSTITIAL;
    if (m_listener) m_listener->OnStart(placement);
    m_net->Show(kind, [this, placement, kind](StandInResult r) {
        // Requested before the listener is told and whatever the result, so a failed or skipped ad
        // is replaced too.
        m_net->Load(kind, nullptr);  // the next one
        if (!m_listener) return;
        using R = Network3Listener::ShowResult;
        m_listener->OnFinish(placement, r == StandInResult::FAILED    ? R::FAILED
                                        : r == StandInResult::SKIPPED ? R::SKIPPED
                                                                      : R::FINISHED);
    });
}

// --- network 4 ---

void Network4Sdk::Send(const std::string& ev) {
    // The receiver is looked up by name for each event, so no pointer to it can go stale. Without
    // a world, a receiver name or a matching object the event is dropped; otherwise the first
    // component that implements the interface gets it.
    engine::World* w = engine::World::Current();
    engine::Object* o = w && !m_receiver.empty() ? w->FindIncludingInactive(m_receiver) : nullptr;
    if (!o) return;
    for (auto& c : o->Components())
        if (auto* r = dynamic_cast<Network4EventReceiver*>(c.get())) return r->OnAdNetwork4Event(ev);
}

void Network4Sdk::ShowBanner(int, int y) {
    if (!m_initialized) return;
    // Only y decides the place: -40000 is the top, any other value the bottom. The adapter
    // searches for the failure word with its trailing space, so the code after it must stay
    // separated by one.
    m_net->ShowBanner(y == -40000, [this](bool ok) { Send(ok ? "LOADEDBANNER" : "LOADBANNERFAILED 204"); });
}

void Network4Sdk::HideBanner() { m_net->HideBanner(); }

bool Network4Sdk::IsIncentInterstitialReady() const { return m_initialized && m_net->IsLoaded(StandInKind::REWARDED); }
bool Network4Sdk::IsInterstitialPreloaded() const {
    return m_initialized && m_net->IsLoaded(StandInKind::INTERSTITIAL);
}

void Network4Sdk::LoadIncentInterstitial() {
    if (!m_initialized) return;
    m_net->Load(StandInKind::REWARDED, [this](bool ok) { Send(ok ? "LOADEDREWARDED" : "LOADREWARDEDFAILED"); });
}

void Network4Sdk::PreloadInterstitial() {
    if (!m_initialized) return;
    m_net->Load(StandInKind::INTERSTITIAL, [this](bool ok) { Send(ok ? "LOADEDINTER" : "LOADINTERFAILED"); });
}

void Network4Sdk::ShowIncentInterstitial() {
    Send("DISPLAYEDREWARDED");
    m_net->Show(StandInKind::REWARDED, [this](StandInResult r) {
        // The approval goes out before the hidden event, whose handler already requests the next
        // video. A skipped or failed play sends HIDDENREWARDED alone.
        if (r == StandInResult::FINISHED) Send("REWARDAPPROVEDINFO");
        Send("HIDDENREWARDED");
    });
}

void Network4Sdk::ShowInterstitial() {
    Send("DISPLAYEDINTER");
    // Sent whatever the result, because the adapter ends the interstitial and preloads the next
    // one on this event.
    m_net->Show(StandInKind::INTERSTITIAL, [this](StandInResult) { Send("HIDDENINTER"); });
}

void Network4Sdk::Step(float dt) { m_net->Step(dt); }
