/*
 * Fades a character's pictures over time on top of the base script character. SetAlpha only
 * records a target, a duration and a delay; Update does the drawing on later frames, and TextSkip
 * jumps to the end. A fade is pending exactly while m_alpha (start) differs from m_cAlpha
 * (target).
 */
#include "script/CeapChara.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"

void CeapChara::Awake() {
    QueScriptChara::Awake();
    if (m_image.empty() && GetObject()) {
        // Every picture of the character, faces included, hidden ones too.
        std::vector<const engine::Object*> stack{GetObject()};
        // Pre-order walk; children are pushed in reverse so that the first child is popped first.
        while (!stack.empty()) {
            const engine::Object* o = stack.back();
            stack.pop_back();
            for (engine::Image* img : o->GetComponents<engine::Image>()) m_image.push_back(img);
            for (auto it = o->Children().rbegin(); it != o->Children().rend(); ++it) stack.push_back(it->get());
        }
    }
}

void CeapChara::ApplyAlpha(float a) {
    for (engine::Image* img : m_image)
        if (img) img->SetAlpha(a);
}

void CeapChara::SetAlpha(float alpha, float t, float waitTime) {
    m_alphaTimeMax = t;
    m_alphaWaitTimeMax = waitTime;
    m_alphaTime = 0;
    m_alpha = m_cAlpha;  // from the previous target, even when that fade had not finished
    m_cAlpha = alpha;
}

void CeapChara::TextSkip() {
    if (m_cAlpha == m_alpha) return;
    m_alpha = m_cAlpha;
    ApplyAlpha(m_cAlpha);
}

void CeapChara::Update(float dt) {
    QueScriptChara::Update(dt);
    if (m_cAlpha == m_alpha) return;
    m_alphaTime += dt;
    if (m_alphaTime <= m_alphaWaitTimeMax) return;
    const float e = m_alphaTime - m_alphaWaitTimeMax;
    // A duration of 0 ends here, since e is above 0, so the division below never sees 0. From 1 to
    // 0 over 0.5 s, e = 0.25 gives 1 - 0.25 * 1 / 0.5 = 0.5.
    if (e > m_alphaTimeMax) {
        m_alpha = m_cAlpha;
        ApplyAlpha(m_cAlpha);
    } else {
        ApplyAlpha(m_alpha - e * (m_alpha - m_cAlpha) / m_alphaTimeMax);
    }
}

void CeapChara::Register() {
    engine::Registry::Get()
        .Register<CeapChara>("CeapChara")
        .Base("QueScriptChara")
        .Field("image", &CeapChara::m_image)
        .State("m_alpha", &CeapChara::m_alpha)
        .State("m_cAlpha", &CeapChara::m_cAlpha);
}
