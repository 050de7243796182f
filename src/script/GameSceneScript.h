// The game scene's own script functions (19, 21 to 24): character alpha, the mask layer and the
// animated background, over a small interface to the game scene.
#pragma once

#include <cstdint>
#include <span>
#include <string>

class QueScript;
class IScriptChara;

class GameScriptHost {
public:
    virtual ~GameScriptHost() = default;
    // Script characters 1 (m_mainChara) and 2 (m_chara2); nullptr when missing.
    virtual IScriptChara* MainChara() = 0;
    virtual IScriptChara* Chara2() = 0;
    // Enables m_scriptMask and shows m_scriptMaskBG, or the reverse.
    virtual void ShowScriptMask(bool on) = 0;
    // A trigger on the animator of the interpreter's object ("MatStart").
    virtual void FireScriptTrigger(const std::string& trigger) = 0;
    // Normalised time of the current state of a layer of the interpreter's animator.
    virtual float ScriptAnimTime(int layer) = 0;
    // A trigger on the animator of script background 101 ("Start").
    virtual void FireBg101Trigger(const std::string& trigger) = 0;
};

class GameSceneScript {
public:
    explicit GameSceneScript(GameScriptHost& host) : m_host(host) {}

    // Registers 19, 21, 22, 23 and 24 with the interpreter as their second argument.
    void Register(QueScript& script);

    int32_t ScriptSetCharaAlpha(std::span<const int32_t> arg, void* script);
    int32_t ScriptStartMask(std::span<const int32_t> arg, void* script);
    int32_t ScriptCheckMask(std::span<const int32_t> arg, void* script);
    int32_t ScriptMaskOFF(std::span<const int32_t> arg, void* script);
    int32_t ScriptBGAnim(std::span<const int32_t> arg, void* script);

private:
    GameScriptHost& m_host;
};
