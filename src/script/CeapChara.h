// CeapChara: the game scene's script character, a QueScriptChara with a timed alpha fade of its
// pictures.
#pragma once

#include <vector>

#include "script/QueScriptChara.h"

namespace engine {
class Image;
}

class CeapChara : public QueScriptChara {
public:
    static void Register();
    std::vector<engine::Image*> m_image;  // faded pictures; empty: every picture below the root
    float m_alpha = 1;
    float m_alphaTime = 0;
    float m_alphaTimeMax = 0;
    float m_alphaWaitTimeMax = 0;

    void SetAlpha(float alpha, float t, float waitTime) override;
    void TextSkip() override;
    void Awake() override;
    void Update(float dt) override;

private:
    void ApplyAlpha(float a);
    float m_cAlpha = 1;
};
