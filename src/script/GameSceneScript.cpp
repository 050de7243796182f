/*
 * Binds five numbered script functions to the game scene through GameScriptHost. The interpreter
 * calls them while it runs function records, and the return value decides whether it goes on or
 * holds. Starting the mask and checking it are separate functions, so a script waits by calling 22
 * after 21.
 */
#include "script/GameSceneScript.h"

#include "script/QueScript.h"

void GameSceneScript::Register(QueScript& script) {
    auto reg = [&](int id, int32_t (GameSceneScript::*fn)(std::span<const int32_t>, void*)) {
        // The stored callback holds this, so this object must outlive its registration in the
        // interpreter.
        script.SetFunction([this, fn](std::span<const int32_t> a, void* s) { return (this->*fn)(a, s); }, id, &script);
    };
    reg(19, &GameSceneScript::ScriptSetCharaAlpha);
    reg(21, &GameSceneScript::ScriptStartMask);
    reg(22, &GameSceneScript::ScriptCheckMask);
    reg(23, &GameSceneScript::ScriptMaskOFF);
    reg(24, &GameSceneScript::ScriptBGAnim);
}

int32_t GameSceneScript::ScriptSetCharaAlpha(std::span<const int32_t> arg, void*) {
    // [which, alpha 0..255, milliseconds, optional delay in milliseconds]
    if (arg.size() >= 3) {
        // Any number but 1 means the second character. [1, 51, 500, 250] fades the main one to 0.2
        // in 0.5 s after 0.25 s.
        IScriptChara* c = arg[0] == 1 ? m_host.MainChara() : m_host.Chara2();
        const float wait = arg.size() >= 4 ? float(arg[3]) / 1000.0f : 0.0f;
        if (c) c->SetAlpha(float(arg[1]) / 255.0f, float(arg[2]) / 1000.0f, wait);
    }
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t GameSceneScript::ScriptStartMask(std::span<const int32_t>, void*) {
    m_host.ShowScriptMask(true);
    m_host.FireScriptTrigger("MatStart");
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t GameSceneScript::ScriptCheckMask(std::span<const int32_t>, void*) {
    // STOP keeps the interpreter on this record, so the question is asked again next frame until
    // the state on layer 1 has played through once.
    return m_host.ScriptAnimTime(1) >= 1.0f ? QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE
                                            : QueScriptTypes::ADV_FUNCTION_RETURN_STOP;
}

int32_t GameSceneScript::ScriptMaskOFF(std::span<const int32_t>, void*) {
    m_host.ShowScriptMask(false);
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t GameSceneScript::ScriptBGAnim(std::span<const int32_t>, void*) {
    m_host.FireBg101Trigger("Start");
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}
