/*
 * Supplies the script functions and hooks shared by scenes, and turns script requests into calls
 * on the scene host. ScriptInit hands the callbacks to the interpreter, which then calls them as
 * it meets records. Their return value steers it: CONTINUE goes on, STOP repeats the call next
 * frame, and 0 or more is a label to jump to. Work that spans frames, the delayed sound and the
 * review prompt, is kept in members that ScriptStep must advance each frame.
 */
#include "script/ParentSceneScript.h"

#include "script/QueScript.h"

namespace {
// num with exactly two decimal digits, values above 99 shown as 99.
std::string TwoDigits(int32_t num) {
    // Clamping both ends keeps the result at two characters: 7 gives "07", 150 gives "99" and -3
    // gives "00".
    if (num > 99) num = 99;
    if (num < 0) num = 0;
    std::string s = std::to_string(num);
    return s.size() < 2 ? "0" + s : s;
}

QueScript* AsScript(void* p) { return static_cast<QueScript*>(p); }
}  // namespace

void ParentSceneScript::ScriptInit(QueScript& script, IScriptFade* bo) {
    // The interpreter passes this pointer back as the second argument, and AsScript casts it back,
    // so it must stay a QueScript*.
    void* self = &script;
    auto reg = [&](int id, int32_t (ParentSceneScript::*fn)(std::span<const int32_t>, void*)) {
        script.SetFunction([this, fn](std::span<const int32_t> a, void* s) { return (this->*fn)(a, s); }, id, self);
    };
    reg(1, &ParentSceneScript::ScriptCharaOrderFunc);
    reg(2, &ParentSceneScript::ScriptCharaAnimFunc);
    reg(5, &ParentSceneScript::ScriptCheckAnimFunc);
    reg(6, &ParentSceneScript::ScriptChangeSceneFunc);
    reg(14, &ParentSceneScript::ScriptStartBGM);
    reg(15, &ParentSceneScript::ScriptStopBGM);
    reg(16, &ParentSceneScript::ScriptStartSe);
    reg(17, &ParentSceneScript::ScriptCheckLanguageJp);
    reg(18, &ParentSceneScript::ScriptCheckGoogle);
    reg(20, &ParentSceneScript::PleaseReview);
    reg(25, &ParentSceneScript::ScriptStartNoVoiceSe);
    script.SetBwoiNode(bo);
    script.SetSeFunc([this](std::span<const int32_t> a, void* s) { return ScriptSePlay(a, s); });
    script.SetVoiceFunc([this](int32_t no) { ScriptVoicePlay(no); });
    script.SetLanguageSource([this] { return m_host.LanguageName(); });
    // Drops a delayed sound still waiting from an earlier script.
    m_scriptSeNo = -1;
}

void ParentSceneScript::ScriptStep(float dt) {
    // The slot is empty at -1. The test is strictly below 0, so a delay of 0 plays on the next
    // step that has a positive dt.
    if (m_scriptSeNo >= 0) {
        m_scriptSeTimer -= dt;
        if (m_scriptSeTimer < 0) {
            m_host.PlayScriptSe(m_scriptSeNo);
            m_scriptSeNo = -1;
        }
    }
    if (m_reviewCheck == 1) {
        const int answer = m_host.DialogAnswer();
        // While the dialog is open the state stays 1, and PleaseReview keeps the script held.
        if (answer == -1) return;
        if (answer == 0) m_host.OpenStorePage();
        // Both answers end in state 2, which releases the held script; only "yes" opens the store
        // page first.
        m_reviewCheck = 2;
    }
}

int32_t ParentSceneScript::ScriptCharaOrderFunc(std::span<const int32_t> arg, void* script) {
    if (!arg.empty() && script) AsScript(script)->ChangeCharaOrder(arg[0], -1);
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptCharaAnimFunc(std::span<const int32_t> arg, void* script) {
    if (arg.size() >= 2 && script)
        if (IScriptChara* c = AsScript(script)->GetCharaData(arg[0])) c->SetAnim(arg[1]);
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptCheckAnimFunc(std::span<const int32_t> arg, void* script) {
    // Holds the script while CheckAnim reports true; a missing character or too few arguments lets
    // it go on, so a script cannot hang here.
    if (arg.size() >= 2 && script)
        if (IScriptChara* c = AsScript(script)->GetCharaData(arg[0]); c && c->CheckAnim(arg[1]))
            return QueScriptTypes::ADV_FUNCTION_RETURN_STOP;
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptChangeSceneFunc(std::span<const int32_t>, void*) {
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptStartBGM(std::span<const int32_t> arg, void*) {
    if (!arg.empty()) m_host.FadeInBgm(arg[0]);
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptStopBGM(std::span<const int32_t>, void*) {
    m_host.FadeOutBgm();
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptStartSe(std::span<const int32_t> arg, void*) {
    if (arg.size() == 1) {
        m_host.PlayScriptSe(arg[0]);
    } else if (arg.size() >= 2) {
        // One slot: a later request replaces a waiting one.
        m_scriptSeNo = arg[0];
        // The delay comes in milliseconds: [5, 250] plays sound 5 after 0.25 s, counted down by
        // ScriptStep.
        m_scriptSeTimer = float(arg[1]) / 1000.0f;
    }
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptCheckLanguageJp(std::span<const int32_t> arg, void*) {
    const int lang = m_host.Language();
    // The argument is a label number: with [12], Japanese or English jumps to label 12, and other
    // languages fall through to the next record.
    if (!arg.empty() && (lang == QUE_LANGUAGE_JA || lang == QUE_LANGUAGE_EN)) return arg[0];
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::ScriptCheckGoogle(std::span<const int32_t> arg, void*) {
    // Same contract as above: the argument is the label to jump to when the flag is set.
    if (!arg.empty() && m_host.HasFlag(FLAG_ID_SCRIPT_SP_001)) return arg[0];
    return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
}

int32_t ParentSceneScript::PleaseReview(std::span<const int32_t>, void*) {
    // The interpreter calls this every frame while it returns STOP, so the dialog is opened only
    // on the step from 0 to 1. State 2 is not reset here, so later calls pass straight through
    // without asking again.
    if (m_reviewCheck == 2) return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
    if (m_reviewCheck == 0) {
        m_reviewCheck = 1;
        m_host.OpenYesNoDialog("ST_GAME001");
    }
    return QueScriptTypes::ADV_FUNCTION_RETURN_STOP;
}

int32_t ParentSceneScript::ScriptStartNoVoiceSe(std::span<const int32_t> arg, void* script) {
    // The effect stands in for speech, so it is dropped when the voice clip can be heard.
    if (m_host.HasVoicePack() && m_host.VoiceOn()) return QueScriptTypes::ADV_FUNCTION_RETURN_CONTINUE;
    return ScriptStartSe(arg, script);
}

int32_t ParentSceneScript::ScriptSePlay(std::span<const int32_t> setData, void*) {
    if (m_scriptSkip || setData.size() < 2) return 0;
    if (setData[0] == QueScriptTypes::TEXT_SKIP_SE) {
        // The second number is 0 when the tap closed the text and 1 when it did not; only closing
        // makes the page sound.
        if (setData[1] == 0) m_host.PlayScriptSe(GLOBAL_SE_PAGE_NO);
    } else if (setData[0] == QueScriptTypes::BUTTON_SELECT_SE) {
        m_host.PlayScriptSe(GLOBAL_SE_OK_NO);
    }
    return 0;
}

std::string ParentSceneScript::VoiceClipName(int32_t no) {
    // 100 still belongs to the first group. Above it the number restarts: 101 gives "cape01", and
    // 199 and higher give "cape99".
    return no <= 100 ? "boy" + TwoDigits(no) : "cape" + TwoDigits(no - 100);
}

void ParentSceneScript::ScriptVoicePlay(int32_t no) {
    // Text records without a voice also reach this hook, with 0 or less, and must stay silent.
    if (no <= 0 || m_scriptSkip || !m_host.HasVoicePack() || !m_host.VoiceOn()) return;
    m_host.PlayVoiceClip(VoiceClipName(no));
}

int32_t ParentSceneScript::CheckScriptCond(const QueScriptTypes::ConditonFuncData& setData, void*) {
    return _CheckScriptCond(setData, nullptr, false) ? 1 : 0;
}

bool ParentSceneScript::_CheckScriptCond(const QueScriptTypes::ConditonFuncData& setData, void*, bool checkNext) {
    if (setData.f != 1000) return false;  // the only selector the scene base knows
    // With checkNext the known selector is accepted without comparing anything.
    if (checkNext) return true;
    // The game scene counts as 0 and others as -1, so EQ with n = 0 holds only in the game scene.
    const int value = m_host.IsGameScene() ? 0 : -1;
    return IsCond(value, setData.n, setData.c);
}

bool ParentSceneScript::IsCond(int a, int b, int cond) {
    switch (cond) {
    case QueScriptTypes::ADV_CONDITION_EQ: return a == b;
    case QueScriptTypes::ADV_CONDITION_NOT_EQ: return a != b;
    case QueScriptTypes::ADV_CONDITION_ABOVE: return a > b;
    case QueScriptTypes::ADV_CONDITION_ABOVE_EQ: return a >= b;
    case QueScriptTypes::ADV_CONDITION_BELOW: return a < b;
    case QueScriptTypes::ADV_CONDITION_BELOW_EQ: return a <= b;
    // An unknown comparison counts as not met.
    default: return false;
    }
}
