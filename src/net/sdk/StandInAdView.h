// The placeholder of a stand-in video ad on "AdCanvas": who shows it, a countdown, and a close
// button. Closing before the countdown has run out skips the ad.
#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"

namespace engine {
class Text;
}

class StandInAdView : public engine::Component {
public:
    void Open(const std::string& caption, float seconds, bool rewarded, std::function<void(bool completed)> closed);
    void Update(float dt) override;
    void Close();

    engine::Text* m_caption = nullptr;
    engine::Text* m_countdown = nullptr;
    float m_left = 0;
    bool m_rewarded = false;

    static void Register();

private:
    void ShowCountdown();
    std::function<void(bool)> m_closed;
    int m_shownSeconds = -1;
};
