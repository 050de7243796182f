// QueScriptSelectButton: the script window's choice buttons. Shows one button per caption
// through its animator (int "Button" = how many, 0 closes), and reports the pick to the
// interpreter once the closing animation has played.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "script/ScriptViews.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class QueScriptSelectButton : public engine::Component, public IScriptSelectButton {
public:
    static void Register();
    std::vector<engine::Text*> m_buttonText;  // captions in button order; button i reports i
    QueScript* m_script = nullptr;

    void SetScript(QueScript* script) override { m_script = script; }
    void StartButton(const std::vector<std::string>& text) override;
    // Bound to button no.
    void OnClick(int no);
    void Update(float dt) override;
    static std::string StripRuby(const std::string& text);

private:
    engine::Animator* GetAnimator() const;
    int m_selectNo = -1;
    bool m_animWait = false;
};
