/*
 * Fades an image's alpha up to 1 after Out() or down to 0 after In(), with Update() advancing it
 * until IsEnd() is true. Out() makes the image a raycast target at once and the last step of In()
 * ends that, so it catches input during the fades as well as while opaque. Without an image the
 * timing still runs, so waiting on IsEnd() works.
 */
#include "shell/BOMatScript.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/ui/Image.h"

void BOMatScript::Awake() {
    if (!m_sprite) m_sprite = GetObject()->GetComponent<engine::Image>();
}

void BOMatScript::Start() { Awake(); }

void BOMatScript::Out(float timer, float r, float g, float b) {
    if (m_sprite) {
        m_sprite->m_raycastTarget = true;
        m_sprite->m_color = engine::Color{r, g, b, 0};
    }
    // Restarting from 0 makes IsEnd() false right after Out(), even if the layer was already
    // opaque.
    m_alpha = 0;
    m_timer = 0;
    m_timeMax = timer;
    m_in = false;
}

void BOMatScript::In(float timer) {
    m_timeMax = timer;
    m_timer = 0;
    m_in = true;
}

bool BOMatScript::SwallowsInput() const {
    return m_sprite && m_sprite->m_raycastTarget && m_sprite->IsActiveAndEnabled();
}

bool BOMatScript::IsEnd() const { return m_in ? m_alpha <= 0 : m_alpha >= 1; }

void BOMatScript::Update(float dt) {
    if (IsEnd()) return;
    m_timer += dt;
    // A time of zero or less finishes in one step and avoids the division. With 0.5 s of 2 s gone,
    // p is 0.25, giving alpha 0.25 on the way out and 0.75 on the way in.
    float p = (m_timeMax <= 0 || m_timer / m_timeMax > 1) ? 1.0f : m_timer / m_timeMax;
    m_alpha = m_in ? 1 - p : p;
    if (m_sprite) {
        if (m_in && m_alpha <= 0) m_sprite->m_raycastTarget = false;
        m_sprite->m_color.a = m_alpha;
    }
}

void BOMatScript::Register() {
    engine::Registry::Get()
        .Register<BOMatScript>("BOMatScript")
        .State("m_alpha", &BOMatScript::m_alpha)
        .State("m_in", &BOMatScript::m_in)
        .State("m_timer", &BOMatScript::m_timer)
        .State("m_timeMax", &BOMatScript::m_timeMax)
        .Op("BlackOut", [](BOMatScript& b, int ms) { b.BlackOut(float(ms) / 1000); })
        .Op("WhiteOut", [](BOMatScript& b, int ms) { b.WhiteOut(float(ms) / 1000); })
        .Op("In", [](BOMatScript& b, int ms) { b.In(float(ms) / 1000); });
}
