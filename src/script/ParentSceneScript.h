// The scene base's part of the story scripts: the functions every scene registers, the sound and
// voice hooks, the delayed sound effect, the review prompt and the condition callback. A scene that
// plays scripts owns one and answers its ScriptSceneHost questions; the script state of the scene
// (fast-forward, delayed sound, review prompt) lives here and nowhere else.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "script/QueScriptTypes.h"

class QueScript;
class IScriptFade;

// What the script functions need from the scene and the game state.
class ScriptSceneHost {
public:
    virtual ~ScriptSceneHost() = default;
    // A sound effect (a GLOBAL_DATA_DEFINE number) in the first free slot.
    virtual void PlayScriptSe(int seNo) = 0;
    // Fades the music in over 0.5 s unless it already plays; fades it out over 0.5 s.
    virtual void FadeInBgm(int bgmNo) = 0;
    virtual void FadeOutBgm() = 0;
    // Plays the clip of this name from the voice pack; nothing when the pack lacks it.
    virtual void PlayVoiceClip(const std::string& name) = 0;
    virtual bool HasVoicePack() const = 0;  // GlobalData.IsVoiceAsset()
    virtual bool VoiceOn() const = 0;       // GlobalData.GetVoice()
    virtual int Language() const = 0;       // QueLanguage.GetLang()
    // The string-table column of that language (QueLanguage.GetLanguageName()): the scripts'
    // texts are read in it.
    virtual std::string LanguageName() const = 0;
    virtual bool HasFlag(int flag) const = 0;  // GlobalData.IsFlag
    // The yes/no dialog with the text of an identifier (buttons "ST_YES", "ST_NO"), and its
    // answer: -1 still open, 0 yes, 1 no (also when the scene has no dialog).
    virtual void OpenYesNoDialog(const std::string& textId) = 0;
    virtual int DialogAnswer() = 0;
    // Opens the game's store page in the browser.
    virtual void OpenStorePage() = 0;
    // The scene is the game scene (the value of condition selector 1000).
    virtual bool IsGameScene() const = 0;
};

class ParentSceneScript {
public:
    // Sound-effect and language numbers the functions use.
    static constexpr int GLOBAL_SE_OK_NO = 0;
    static constexpr int GLOBAL_SE_PAGE_NO = 3;
    static constexpr int QUE_LANGUAGE_JA = 0;
    static constexpr int QUE_LANGUAGE_EN = 37;
    static constexpr int FLAG_ID_SCRIPT_SP_001 = 86;

    explicit ParentSceneScript(ScriptSceneHost& host) : m_host(host) {}
    virtual ~ParentSceneScript() = default;

    // Registers functions 1, 2, 5, 6, 14 to 18, 20 and 25, the fade object, both hooks and the
    // language of the script tables.
    void ScriptInit(QueScript& script, IScriptFade* bo);
    // The scene base's per-frame part: the delayed sound effect and the review prompt.
    void ScriptStep(float dt);

    int32_t ScriptCharaOrderFunc(std::span<const int32_t> arg, void* script);
    int32_t ScriptCharaAnimFunc(std::span<const int32_t> arg, void* script);
    int32_t ScriptCheckAnimFunc(std::span<const int32_t> arg, void* script);
    virtual int32_t ScriptChangeSceneFunc(std::span<const int32_t> arg, void* script);
    int32_t ScriptStartBGM(std::span<const int32_t> arg, void* script);
    int32_t ScriptStopBGM(std::span<const int32_t> arg, void* script);
    int32_t ScriptStartSe(std::span<const int32_t> arg, void* script);
    int32_t ScriptCheckLanguageJp(std::span<const int32_t> arg, void* script);
    int32_t ScriptCheckGoogle(std::span<const int32_t> arg, void* script);
    int32_t PleaseReview(std::span<const int32_t> arg, void* script);
    int32_t ScriptStartNoVoiceSe(std::span<const int32_t> arg, void* script);

    // Hooks.
    int32_t ScriptSePlay(std::span<const int32_t> setData, void* scliptData);
    void ScriptVoicePlay(int32_t no);
    // "boy07" for 7, "cape05" for 105, "boy99" for 100.
    static std::string VoiceClipName(int32_t no);

    // Conditions.
    int32_t CheckScriptCond(const QueScriptTypes::ConditonFuncData& setData, void* scliptData);
    bool _CheckScriptCond(const QueScriptTypes::ConditonFuncData& setData, void* scliptData, bool checkNext);
    static bool IsCond(int a, int b, int cond);

    int m_scriptSeNo = -1;
    float m_scriptSeTimer = 0;
    bool m_scriptSkip = false;  // fast-forward: the hooks play nothing
    int m_reviewCheck = 0;      // 0 not asked, 1 dialog open, 2 answered

protected:
    ScriptSceneHost& m_host;
};
