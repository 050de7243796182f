// QueText: the script window's typewriter text, with ruby readings over their bases, wrapping to
// the window width and a fixed stack of N visible lines that scrolls on a tap.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "script/ScriptViews.h"

namespace engine {
class Object;
class Text;
}  // namespace engine

class QueText : public engine::Component, public IScriptTextView {
public:
    static void Register();
    struct RubyData {
        std::string text;  // the reading
        int line = 0;      // source line while parsing, then display line
        int start = 0;     // code points of the base, end exclusive
        int end = 0;
        float startX = 0;  // left edge of the reading from the line's left edge
        // A space's advance next to this reading: spaces take the font of the text they touch,
        // so in front of kana they are narrower than a lone "  " measures.
        float spaceWidth = 0;
    };

    // --- scene fields: the visible lines top to bottom, and one ruby line above each ---
    std::vector<engine::Text*> m_mainText;
    std::vector<engine::Text*> m_rubyText;

    // --- state ---
    engine::Object* m_rect = nullptr;      // the first main line's object
    engine::Object* m_rubyRect = nullptr;  // the first ruby line's object
    float m_width = 0;
    float m_rubySpaceWidth = 0;
    std::vector<RubyData> m_rubyData;
    std::vector<std::u32string> m_text;      // display lines, self-contained markup
    std::vector<std::u32string> m_richText;  // tags open at the typing position
    float m_textTimer = 0.05f;
    int m_drawLine = 0;
    int m_writeLine = 0;
    int m_drawCount = 0;

    void Init();
    void SetText(const std::string& text) override;
    void ClearText();
    void SetTextTime(float t) { m_textTimer = t; }
    bool IsEnd() const override { return m_drawLine >= int(m_text.size()); }
    bool OnClick() override;
    static std::string GetRichEndString(const std::string& rich);
    void DrawRuby(int no);
    // One frame of typing.
    void Step(float dt);

    int DisplayLineCount() const { return int(m_text.size()); }
    std::string DisplayLine(int i) const;

    void Start() override { Init(); }
    void Update(float dt) override { Step(dt); }

private:
    int VisibleLines() const { return int(m_mainText.size()); }
    void Show(engine::Text* t, const std::string& s);
    float m_timer = 0;
    int m_drawRuby = 0;
};
