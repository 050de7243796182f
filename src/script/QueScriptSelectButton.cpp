#include "script/QueScriptSelectButton.h"

#include "engine/Object.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "script/QueScript.h"

// Captions are one short line on a button: a ruby's base stays, its reading goes (there is no
// ruby line above a caption, and the markup would otherwise be shown as typed).
std::string QueScriptSelectButton::StripRuby(const std::string& text) {
    std::string out = text;
    for (size_t p; (p = out.find("<ruby=")) != std::string::npos;) {
        const size_t q = out.find('>', p);
        if (q == std::string::npos) break;
        out.erase(p, q - p + 1);
        const size_t e = out.find("</ruby>", p);
        if (e != std::string::npos) out.erase(e, 7);
    }
    return out;
}

engine::Animator* QueScriptSelectButton::GetAnimator() const {
    return GetObject() ? GetObject()->GetComponent<engine::Animator>() : nullptr;
}

void QueScriptSelectButton::StartButton(const std::vector<std::string>& text) {
    m_selectNo = -1;
    for (size_t i = 0; i < text.size() && i < m_buttonText.size(); ++i)
        if (m_buttonText[i]) m_buttonText[i]->SetText(StripRuby(text[i]));
    if (engine::Animator* a = GetAnimator()) a->SetInteger("Button", int(text.size()));
}

void QueScriptSelectButton::OnClick(int no) {
    m_selectNo = no;
    m_animWait = true;
    if (engine::Animator* a = GetAnimator()) a->SetInteger("Button", 0);
}

void QueScriptSelectButton::Update(float) {
    if (m_selectNo < 0) return;
    if (m_animWait) {
        m_animWait = false;  // the animator acts on the change in this frame's animation step
        return;
    }
    engine::Animator* a = GetAnimator();
    // Without a working animator there is no closing animation to wait for.
    const bool inert = !a || (a->LayerCount() == 0 && !a->Loading());
    if (!inert && a->GetNormalizedTime(0) < 1) return;
    const int no = m_selectNo;
    m_selectNo = -1;
    if (m_script) m_script->OnSelectButtonClick(no);
}

void QueScriptSelectButton::Register() {
    engine::Registry::Get()
        .Register<QueScriptSelectButton>("QueScriptSelectButton")
        .Field("buttonText", &QueScriptSelectButton::m_buttonText)
        .Field("script", &QueScriptSelectButton::m_script)
        .State("m_selectNo", &QueScriptSelectButton::m_selectNo)
        .State("m_animWait", &QueScriptSelectButton::m_animWait)
        .Op("OnClick", &QueScriptSelectButton::OnClick);
}
