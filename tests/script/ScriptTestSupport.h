// Test doubles for the script window, characters and fade layer, and helpers to build assets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "script/ScriptViews.h"

inline std::string Words(std::initializer_list<int32_t> words) {
    std::string out;
    for (int32_t w : words)
        for (int k = 0; k < 4; ++k) out += char((uint32_t(w) >> (8 * k)) & 0xff);
    return out;
}

// A grid with the columns JA and EN; each row is {id, ja, en}.
inline std::string Grid(const std::vector<std::vector<std::string>>& rows) {
    std::string out = R"([["ID","JA","EN"])";
    for (const auto& r : rows) out += R"(,[")" + r[0] + R"(",")" + r[1] + R"(",")" + r[2] + R"("])";
    return out + "]";
}

// The window: a name plate, a text view whose typing the test finishes, and choice buttons.
struct FakeWindow : IScriptNamePlate, IScriptTextView, IScriptSelectButton {
    std::string name, text;
    bool typed = true;           // the current text is fully shown
    bool typeInstantly = false;  // texts are fully shown as soon as they are set
    std::vector<std::vector<std::string>> offers;
    QueScript* script = nullptr;
    void SetName(const std::string& n) override { name = n; }
    void SetText(const std::string& t) override {
        text = t;
        typed = t.empty() || typeInstantly;
    }
    bool OnClick() override {
        if (typed) return true;
        typed = true;  // a tap while typing shows the rest
        return false;
    }
    bool IsEnd() const override { return typed; }
    void SetScript(QueScript* s) override { script = s; }
    void StartButton(const std::vector<std::string>& captions) override { offers.push_back(captions); }
};

struct FakeFade : IScriptFade {
    std::vector<std::string> calls;
    bool end = true;
    void BlackOut(float t) override {
        calls.push_back("BlackOut " + std::to_string(t));
        end = false;
    }
    void WhiteOut(float t) override {
        calls.push_back("WhiteOut " + std::to_string(t));
        end = false;
    }
    void In(float t) override {
        calls.push_back("In " + std::to_string(t));
        end = false;
    }
    bool IsEnd() const override { return end; }
};

class FakeChara : public engine::Component, public IScriptChara {
public:
    float x = 0, y = 0;
    bool visible = true;
    int face = 0, anim = -1, skips = 0, animFrames = 0;
    std::vector<std::string> alphas;
    void SetVisible(bool v) override { visible = v; }
    void SetX(float v) override { x = v; }
    void SetY(float v) override { y = v; }
    float GetX() const override { return x; }
    float GetY() const override { return y; }
    void MovePos(int pos) override {
        if (pos < 0) GetObject()->SetAsLastSibling();
        else GetObject()->SetSiblingIndex(pos);
    }
    void SetFace(int no) override { face = no; }
    void SetAnim(int no) override { anim = no; }
    bool CheckAnim(int) override { return animFrames-- > 0; }
    void TextSkip() override { ++skips; }
    void SetAlpha(float a, float t, float w) override {
        alphas.push_back(std::to_string(a) + " " + std::to_string(t) + " " + std::to_string(w));
    }
};
