// What the interpreter asks of the script window, the characters and the fade layer. The real
// components (typewriter text, choice buttons, characters, fade layer) implement these; the
// interpreter finds them on the objects of its scene fields.
#pragma once

#include <string>
#include <vector>

class QueScript;

// The typewriter text view of the window.
class IScriptTextView {
public:
    virtual ~IScriptTextView() = default;
    // Lays the text out and restarts typing; "" clears the view.
    virtual void SetText(const std::string& text) = 0;
    // A tap: true when the whole text was already shown, false when it hurried or scrolled it.
    virtual bool OnClick() = 0;
    // Every line has been typed.
    virtual bool IsEnd() const = 0;
};

// The speaker's name plate.
class IScriptNamePlate {
public:
    virtual ~IScriptNamePlate() = default;
    virtual void SetName(const std::string& name) = 0;
};

// The choice buttons. A pick is reported back with QueScript::OnSelectButtonClick(button).
class IScriptSelectButton {
public:
    virtual ~IScriptSelectButton() = default;
    virtual void SetScript(QueScript* script) = 0;
    // Shows one button per caption, in order.
    virtual void StartButton(const std::vector<std::string>& captions) = 0;
};

// A script character (the component on a character's root object).
class IScriptChara {
public:
    virtual ~IScriptChara() = default;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetX(float x) = 0;
    virtual void SetY(float y) = 0;
    virtual float GetX() const = 0;
    virtual float GetY() const = 0;
    // Position among the siblings; negative: in front of all.
    virtual void MovePos(int pos) = 0;
    virtual void SetFace(int no) = 0;
    // Fires the animator trigger "Start" followed by no.
    virtual void SetAnim(int no) = 0;
    // True while an animation of layer no (counted from 1) counts as running.
    virtual bool CheckAnim(int no) = 0;
    // A tap on the window: unfinished timed effects jump to their end.
    virtual void TextSkip() = 0;
    // A timed alpha fade to alpha (0..1) over t seconds after waitTime seconds; characters
    // without one ignore it.
    virtual void SetAlpha(float alpha, float t, float waitTime) {}
};

// The fade layer used by fade records.
class IScriptFade {
public:
    virtual ~IScriptFade() = default;
    virtual void BlackOut(float seconds) = 0;
    virtual void WhiteOut(float seconds) = 0;
    virtual void In(float seconds) = 0;
    // The last fade has ended (also true when idle).
    virtual bool IsEnd() const = 0;
};
