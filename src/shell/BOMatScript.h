// BOMatScript: the fade layer "BOMat": covers the screen with black or white, or fades away to
// reveal it, and swallows taps while it covers.
#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
}

class BOMatScript : public engine::Component {
public:
    static void Register();
    void Awake() override;
    void Start() override;
    void Update(float dt) override;

    void BlackOut(float timer) { Out(timer, 0, 0, 0); }
    void WhiteOut(float timer) { Out(timer, 1, 1, 1); }
    void Out(float timer, float r, float g, float b);
    void In(float timer);
    bool IsEnd() const;
    // Covering or covered: taps (and the back key) do not get through.
    bool SwallowsInput() const;

    engine::Image* m_sprite = nullptr;
    float m_alpha = 1;

private:
    bool m_in = false;
    float m_timeMax = 0;
    float m_timer = 0;
};
