/*
 * Picks the adapter that serves each kind of ad and moves on to the next when one gives up.
 * Adapters sit in m_adSubClass by fixed slot, m_no lists the slots by priority, and m_bannerNo and
 * its siblings hold positions in that list, not slots, with -1 for none. A start takes the first
 * filled slot from a position on; Update watches the chosen adapter and starts the next one.
 * AdInit fills the slots and asks the server for an order, which ApplyListAnswer later puts into
 * m_no.
 */
#include "net/ads/AdClass.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "net/QueHttp.h"
#include "net/ads/AdNetworks.h"
#include "state/QueLanguage.h"

AdClass::AdClass() = default;

AdClass::~AdClass() {
    // The listener outlives nothing of ours: it must not call into a freed adapter.
    if (m_listener && !m_listenerToken.expired()) m_listener->SetAdClass(nullptr);
}

void AdClass::AdInit(const std::string& apiID, const std::vector<std::optional<ADStringIDClass>>& id, QueHttp* http,
                     AdNetwork4Listener* listener) {
    // The root scene holds both: its controller's own QueHttp and the listener's object.
    engine::World* w = engine::World::Current();
    // A component passed in wins; the lookup only replaces a null one and also finds inactive
    // objects.
    if (!http && w)
        if (engine::Object* o = w->FindIncludingInactive("MainSceneCamera")) http = o->GetComponent<QueHttp>();
    if (!listener && w)
        if (engine::Object* o = w->FindIncludingInactive(AdNetwork4Class::LISTENER_OBJECT))
            listener = o->GetComponent<AdNetwork4Listener>();
    LoadNo(http, apiID);
    // A list too short for the slot counts the same as an empty entry: that adapter is not
    // created.
    auto entry = [&](size_t slot) { return slot < id.size() ? id[slot] : std::nullopt; };
    if (auto e = entry(1)) AdNetwork1Init(*e);
    if (auto e = entry(3)) AdNetwork3Init(*e);
    if (auto e = entry(4)) AdNetwork4Init(*e, listener);
}

void AdClass::LoadNo(QueHttp* http, const std::string& apiID) {
    m_http = http;
    if (!m_http) return;  // the built-in order stays
    // The component may be destroyed before its answer is read, so the token is tested ahead of
    // each later use of m_http.
    m_httpToken = m_http->Token();
    m_http->HttpRequest(QueHttp::HTTP_SERVER_URL() + "adv/AdList/?LANG=" + QueLanguage::GetLanguageName() +
                            "&Device=Android&ID=" + apiID,
                        {}, true, false);
    m_noLoadPhase = 1;
}

void AdClass::AdNetwork1Init(const ADStringIDClass& id) {
    auto a = std::make_unique<AdNetwork1Class>();
    a->Init(id);
    m_adSubClass[1] = std::move(a);
}

void AdClass::AdNetwork3Init(const ADStringIDClass& id) {
    auto a = std::make_unique<AdNetwork3Class>();
    a->Init(id);
    m_adSubClass[3] = std::move(a);
}

void AdClass::AdNetwork4Init(const ADStringIDClass& id, AdNetwork4Listener* listener) {
    auto a = std::make_unique<AdNetwork4Class>();
    a->Init(id);
    if (listener) {
        // The listener gets a plain pointer to an adapter owned here, which is why the destructor
        // takes it back.
        listener->SetAdClass(a.get());
        m_listener = listener;
        m_listenerToken = listener->Token();
    }
    m_adSubClass[4] = std::move(a);
}

void AdClass::SetAdapter(int slot, std::unique_ptr<AdSubClass> adapter) {
    if (slot >= 0 && slot < SLOTS) m_adSubClass[size_t(slot)] = std::move(adapter);
}

// Goes from position to slot to adapter: if m_no begins 4, 1, position 0 gives the adapter in slot
// 4. Null means a position out of range or an empty slot.
AdSubClass* AdClass::At(int position) const {
    if (position < 0 || position >= SLOTS) return nullptr;
    return Adapter(m_no[size_t(position)]);
}

// Returns the position it started, or -1 when no filled slot is left from i on. Whether the ad
// really appears is not known here; Update finds out later from the adapter's move value.
template <class Start>
int AdClass::FirstFrom(int i, Start start) {
    for (int p = std::max(0, i); p < SLOTS; ++p) {
        if (AdSubClass* a = At(p)) {
            start(*a);
            return p;
        }
    }
    return -1;
}

void AdClass::BannerStart(int i) {
    m_bannerNo = -1;
    m_bannerNo = FirstFrom(i, [](AdSubClass& a) { a.BannerStart(); });
}

void AdClass::TopBannerStart(int i) {
    m_topBannerNo = -1;
    m_topBannerNo = FirstFrom(i, [](AdSubClass& a) { a.TopBannerStart(); });
}

void AdClass::InterStart(int i) {
    m_interNo = -1;
    m_interNo = FirstFrom(i, [](AdSubClass& a) { a.InterStart(); });
}

void AdClass::RewardStart(int i) {
    m_rewardSuccess = false;
    m_rewardError = false;
    m_rewardNo = -1;
    m_rewardNo = FirstFrom(i, [](AdSubClass& a) { a.RewardStart(); });
}

// Stops the banners of all adapters, not just the current one, as fallbacks may have started
// several. Interstitial and reward ads go on.
void AdClass::BannerStop() {
    m_bannerNo = -1;
    m_topBannerNo = -1;
    for (auto& a : m_adSubClass) {
        if (!a) continue;
        a->BannerStop();
        a->TopBannerStop();
    }
}

void AdClass::Update(float dt) {
    // Adapters run first, so one whose move value drops to 0 in this frame is dealt with below in
    // the same frame.
    for (auto& a : m_adSubClass)
        if (a) a->Update(dt);
    // Fallbacks move one adapter a frame.
    if (m_bannerNo >= 0 && At(m_bannerNo) && At(m_bannerNo)->m_bannerMove == 0) BannerStart(m_bannerNo + 1);
    if (m_topBannerNo >= 0 && At(m_topBannerNo) && At(m_topBannerNo)->m_bannerTopMove == 0)
        TopBannerStart(m_topBannerNo + 1);
    if (m_rewardNo >= 0 && At(m_rewardNo) && At(m_rewardNo)->m_rewardMove == 0) {
        AdSubClass* a = At(m_rewardNo);
        if (a->m_rewardError) {
            RewardStart(m_rewardNo + 1);
            // Must follow RewardStart, which clears both flags.
            m_rewardError = true;  // stays when none is left; a later adapter ending well clears it
        } else {
            // An adapter that ends with neither flag set leaves both false here: no reward, but no
            // error either.
            if (a->m_rewardSuccess) m_rewardSuccess = true;
            m_rewardNo = -1;
            m_rewardError = false;
        }
    }
    // A banner falls back whenever its move value is 0; an interstitial does so only after an
    // error, since a normal end means it was shown.
    if (m_interNo >= 0 && At(m_interNo) && At(m_interNo)->m_interMove == 0) {
        if (At(m_interNo)->m_interError) InterStart(m_interNo + 1);
        else m_interNo = -1;
    }
    // An expired token counts as an answer, so the wait ends even when the component is gone.
    if (m_noLoadPhase == 1 && (m_httpToken.expired() || m_http->IsEnd())) ApplyListAnswer();
}

// Reads the keys "0", "1" and so on until one is missing or unusable, then fills up from order.
// With order 0, 1, 2, 3, 4, the answer {"0": "4", "1": 4, "2": 1} gives 4, 1 and then 0, 2, 3: the
// second 4 is dropped.
std::array<int, AdClass::SLOTS> AdClass::ApplyPriorityList(const nlohmann::json& answer,
                                                           const std::array<int, SLOTS>& order) {
    std::array<int, SLOTS> list{};
    int n = 0;
    for (int k = 0; answer.is_object() && n < SLOTS; ++k) {
        auto it = answer.find(std::to_string(k));
        if (it == answer.end()) break;
        int v;
        if (it->is_string()) {
            const std::string& s = it->get_ref<const std::string&>();
            // Nine digits reach at most 999999999, which fits an int, so stoi cannot throw.
            if (s.empty() || s.size() > 9 ||
                !std::all_of(s.begin(), s.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }))
                break;
            v = std::stoi(s);
        } else if (it->is_number_integer()) {
            // Limited before narrowing to int: 4294967297 becomes 1000, where a plain cast would
            // give 1, a real slot.
            const int64_t x =
                it->is_number_unsigned() ? int64_t(std::min<uint64_t>(it->get<uint64_t>(), 1000)) : it->get<int64_t>();
            v = int(std::clamp<int64_t>(x, -1, 1000));
        } else {
            break;
        }
        // A number outside the slots costs only its own key, while an unusable value above ends
        // the reading.
        if (v < 0 || v >= SLOTS) continue;
        list[size_t(n)] = v;
        // A repeated slot stands where it first stood; the entry is taken again by the next one.
        if (std::find(list.begin(), list.begin() + n, v) == list.begin() + n) ++n;
    }
    for (int slot : order) {
        if (n >= SLOTS) break;
        if (std::find(list.begin(), list.begin() + n, slot) == list.begin() + n) list[size_t(n++)] = slot;
    }
    return list;
}

void AdClass::ApplyListAnswer() {
    // Cleared before the checks, so a failed answer is not looked at again and the present order
    // stays.
    m_noLoadPhase = 0;
    if (m_httpToken.expired() || m_http->GetErrorNo() != RESULT_ERROR_NO_NON || !m_http->GetResultData().is_object())
        return;
    const std::array<int, SLOTS> list = ApplyPriorityList(m_http->GetResultData(), m_no);
    // Running ads keep their adapter: their positions follow it into the new list.
    for (int* pos : {&m_bannerNo, &m_topBannerNo, &m_interNo, &m_rewardNo}) {
        if (*pos < 0) continue;
        // If m_no begins 1, 3, 4 and the banner is at position 1, its slot is 3; in a new list 3,
        // 4, 1 it moves to position 0.
        const int slot = m_no[size_t(*pos)];
        *pos = int(std::find(list.begin(), list.end(), slot) - list.begin());
    }
    // Replaced last, because the loop above still needs the old order to turn positions into
    // slots.
    m_no = list;
}
