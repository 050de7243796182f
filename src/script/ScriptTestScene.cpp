/*
 * Plays one script in three phases: Restart() resets the window and starts the load, then Update()
 * starts the script once it is loaded and waits for it to stop. Start() first builds the two
 * helpers, m_parent and m_game, around the script object. Update() steps m_parent in every phase,
 * ahead of the phase logic. Most of the other methods answer the host interfaces: sound requests
 * are only logged, and mask and animator requests do nothing when their object is missing.
 */
#include "script/ScriptTestScene.h"

#include <cctype>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "script/QueScript.h"
#include "script/ScriptSkipToggle.h"

ScriptTestScene::ScriptTestScene() = default;
ScriptTestScene::~ScriptTestScene() = default;

std::string ScriptTestScene::LanguageName() const {
    // The scene field wins over the platform's override. Upper-casing lets "ja" match both the
    // "JA" test in Language() and an upper-case grid column.
    std::string name = m_language.empty() ? engine::platform::LanguageOverride() : m_language;
    // The cast matters because toupper() is undefined for negative values, which a plain char
    // above 127 can have.
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    return name.empty() ? std::string("EN") : name;
}

int ScriptTestScene::Language() const {
    const std::string name = LanguageName();
    if (name == "JA") return ParentSceneScript::QUE_LANGUAGE_JA;
    if (name == "EN") return ParentSceneScript::QUE_LANGUAGE_EN;
    return 1;  // any other language
}

void ScriptTestScene::Start() {
    if (!m_script) {
        engine::Log("ScriptTestScene: no script object; nothing to play");
        m_phase = END_PHASE;
        return;
    }
    m_parent = std::make_unique<ParentSceneScript>(*this);
    m_parent->ScriptInit(*m_script, nullptr);
    m_game = std::make_unique<GameSceneScript>(*this);
    m_game->Register(*m_script);
    Restart();
}

// Works from any phase: going back to LOAD_PHASE makes Update() wait for the new load before it
// starts the script.
void ScriptTestScene::Restart() {
    if (!m_script) return;
    m_script->AllClear();
    ShowScriptMask(false);
    // As the game scene does: the second character first, then the first.
    for (size_t i = m_chara.size(); i-- > 0;)
        if (m_chara[i]) m_script->SetCharaData(int(i) + 1, m_chara[i]);
    // The number follows the list index even past null entries: with m_bg[1] null, m_bg[2] is
    // still set as 102.
    for (size_t i = 0; i < m_bg.size(); ++i)
        if (m_bg[i]) m_script->SetBgNode(100 + int(i), m_bg[i]);
    // This bool stays true while the script loads and runs; Update() sets it back to false when
    // the script stops.
    if (auto* a = m_script->GetObject()->GetComponent<engine::Animator>()) a->SetBool("Start", true);
    m_script->SetScript(m_scriptAddress, m_textAddress);
    m_phase = LOAD_PHASE;
}

// Play(3) selects "adv3" and "text3". The address fields are overwritten, so a later Restart()
// repeats story 3 rather than the scene's original script.
void ScriptTestScene::Play(int n) {
    m_scriptAddress = "adv" + std::to_string(n);
    m_textAddress = "text" + std::to_string(n);
    Restart();
}

void ScriptTestScene::Update(float dt) {
    if (!m_script) return;
    // At this point m_scriptSkip still holds the value written at the end of the previous
    // Update().
    if (m_parent) m_parent->ScriptStep(dt);
    switch (m_phase) {
    case LOAD_PHASE:
        if (m_script->IsScriptLoad()) {
            m_script->StartScript();
            m_phase = RUN_PHASE;
        }
        break;
    case RUN_PHASE:
        // The stop is tested before the skip toggle, so a script that has already ended gets no
        // further tap.
        if (m_script->IsStop()) {
            if (auto* a = m_script->GetObject()->GetComponent<engine::Animator>()) a->SetBool("Start", false);
            engine::LogF("script '%s' ended", m_scriptAddress.c_str());
            m_phase = END_PHASE;
        } else if (m_skip && m_skip->IsOn() && m_parent && m_parent->m_reviewCheck != 1) {
            // Sends one tap per Update() while the toggle is on, but holds it back while
            // m_reviewCheck is 1.
            m_script->TouchFunc();
        }
        break;
    default: break;
    }
    if (m_parent) m_parent->m_scriptSkip = m_skip && m_skip->IsOn();
}

void ScriptTestScene::PlayScriptSe(int seNo) { engine::LogF("script sound %d", seNo); }
void ScriptTestScene::FadeInBgm(int bgmNo) { engine::LogF("script music %d", bgmNo); }
void ScriptTestScene::FadeOutBgm() { engine::Log("script music off"); }
void ScriptTestScene::PlayVoiceClip(const std::string& name) { engine::LogF("script voice %s", name.c_str()); }

IScriptChara* ScriptTestScene::MainChara() {
    return m_chara.size() > 0 && m_chara[0] ? m_chara[0]->GetComponent<IScriptChara>() : nullptr;
}
IScriptChara* ScriptTestScene::Chara2() {
    return m_chara.size() > 1 && m_chara[1] ? m_chara[1]->GetComponent<IScriptChara>() : nullptr;
}

// The image is switched as a component, leaving its object active, while the background is
// switched as a whole object.
void ScriptTestScene::ShowScriptMask(bool on) {
    if (m_scriptMask) m_scriptMask->SetEnabled(on);
    if (m_scriptMaskBG) m_scriptMaskBG->SetActive(on);
}

void ScriptTestScene::FireScriptTrigger(const std::string& trigger) {
    if (!m_script) return;
    if (auto* a = m_script->GetObject()->GetComponent<engine::Animator>()) a->SetTrigger(trigger);
}

float ScriptTestScene::ScriptAnimTime(int layer) {
    auto* a = m_script ? m_script->GetObject()->GetComponent<engine::Animator>() : nullptr;
    // Layers count from 0, so with two layers an index of 2 is already out of range and gives 1,
    // the normalized time of one full pass.
    if (!a || layer >= a->LayerCount()) return 1;  // nothing to wait for
    return a->GetNormalizedTime(layer);
}

void ScriptTestScene::FireBg101Trigger(const std::string& trigger) {
    // Index 1 is the background that Restart() sets as number 101.
    engine::Object* bg = m_bg.size() > 1 ? m_bg[1] : nullptr;
    if (auto* a = bg ? bg->GetComponent<engine::Animator>() : nullptr) a->SetTrigger(trigger);
}

void ScriptTestScene::Register() {
    engine::Registry::Get()
        .Register<ScriptTestScene>("ScriptTestScene")
        .Field("script", &ScriptTestScene::m_script)
        .Field("scriptAddress", &ScriptTestScene::m_scriptAddress)
        .Field("textAddress", &ScriptTestScene::m_textAddress)
        .Field("language", &ScriptTestScene::m_language)
        .Field("chara", &ScriptTestScene::m_chara)
        .Field("bg", &ScriptTestScene::m_bg)
        .Field("skip", &ScriptTestScene::m_skip)
        .Field("scriptMaskBG", &ScriptTestScene::m_scriptMaskBG)
        .Field("scriptMask", &ScriptTestScene::m_scriptMask)
        .State("m_phase", &ScriptTestScene::m_phase)
        .Op("Restart", &ScriptTestScene::Restart)
        .Op("Play", &ScriptTestScene::Play);
}
