/*
 * Runs the placeholder of a video ad: Open stores the duration and the callback, Update counts
 * down, and Close reports whether the time had run out. The stored callback marks the ad as open,
 * so Update and Close do nothing without it.
 */
#include "net/sdk/StandInAdView.h"

#include <cmath>

#include "engine/Registry.h"
#include "engine/text/Text.h"

void StandInAdView::Open(const std::string& caption, float seconds, bool rewarded, std::function<void(bool)> closed) {
    m_left = seconds;
    m_rewarded = rewarded;
    m_closed = std::move(closed);
    // No countdown value equals -1, so the first text is written.
    m_shownSeconds = -1;
    if (m_caption) m_caption->SetText(caption);
    ShowCountdown();
}

void StandInAdView::ShowCountdown() {
    if (!m_countdown) return;
    // Rounded up: 4.2 seconds left shows 5, and 0 appears only once the time is over.
    const int s = int(std::ceil(m_left));
    if (s == m_shownSeconds) return;
    m_shownSeconds = s;
    // Placeholder wording of the stand-in, like the real networks' own overlays (not game text).
    if (s > 0) m_countdown->SetText((m_rewarded ? "Reward in " : "Ad ends in ") + std::to_string(s) + " s");
    else m_countdown->SetText(m_rewarded ? "Reward earned - close the ad" : "Close the ad to continue");
}

void StandInAdView::Update(float dt) {
    if (!m_closed || m_left <= 0) return;
    m_left -= dt;
    ShowCountdown();
}

void StandInAdView::Close() {
    if (!m_closed) return;
    // Taken out first because the callback may destroy this view, and a second Close must find
    // nothing to call.
    auto closed = std::move(m_closed);
    m_closed = nullptr;
    closed(m_left <= 0);
}

void StandInAdView::Register() {
    engine::Registry::Get()
        .Register<StandInAdView>("StandInAdView")
        .Field("caption", &StandInAdView::m_caption)
        .Field("countdown", &StandInAdView::m_countdown)
        .State("m_left", &StandInAdView::m_left)
        .Op("Close", &StandInAdView::Close);
}
