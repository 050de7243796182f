// QueScript: the story-script interpreter on the script window. Loads a record stream and its
// string table by address, runs records once per frame until one waits, and reaches the window,
// characters, fades and scene through the interfaces of ScriptViews.h and registered functions.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "script/QueScriptParser.h"
#include "script/QueScriptTypes.h"
#include "script/ScriptStringTable.h"
#include "script/ScriptViews.h"

namespace engine {
class Object;
class TextLoad;
class InstanceLoad;
}  // namespace engine

class QueScript : public engine::Component, public QueScriptTypes {
public:
    struct ScriptCharaData {
        int32_t id = 0;
        engine::Object* obj = nullptr;  // none while it is still being instantiated
        IScriptChara* chara = nullptr;
        bool resLoadFlag = false;  // instantiated by address: released when the script ends
        engine::Object* parent = nullptr;
        std::shared_ptr<engine::InstanceLoad> load;
    };
    struct ScriptBgData {
        int32_t id = 0;
        engine::Object* obj = nullptr;
        bool resLoadFlag = false;
        engine::Object* parent = nullptr;
        std::shared_ptr<engine::InstanceLoad> load;
    };
    // Makes the string table of an address (the default reads the grid JSON in the current language).
    using TableFactory = std::function<std::unique_ptr<ScriptStringTable>(const std::string& address)>;
    // The string-table column of the language the scene plays in ("EN", "JA", "NL " ...).
    using LanguageSource = std::function<std::string()>;

    static void Register();
    QueScript();
    ~QueScript() override;

    // --- scene fields ---
    engine::Object* m_charaNode = nullptr;     // parent of the characters; child order = drawing order
    engine::Object* m_bgNode = nullptr;        // parent of the backgrounds
    engine::Object* m_nameText = nullptr;      // carries an IScriptNamePlate
    engine::Object* m_windowText = nullptr;    // carries an IScriptTextView
    engine::Object* m_selectButton = nullptr;  // carries an IScriptSelectButton, or none

    // --- loading (record stream and string table) ---
    std::shared_ptr<engine::TextLoad> m_scriptDataFile;   // present once the asset has arrived
    std::unique_ptr<ScriptStringTable> m_stringDataFile;  // while the table loads
    std::vector<StringIdData> m_nameString;
    std::vector<StringIdData> m_textString;
    std::vector<AdvData> m_scriptData;
    bool m_scriptInit = false;
    std::vector<int32_t>* m_flag = nullptr;  // the scene's flag bits, or none

    // --- interpreter state ---
    IScriptFade* m_bwoiNode = nullptr;
    bool m_wait = false;
    bool m_textSkip = false;
    bool m_bwoiFlag = false;
    int m_scriptNo = 0;
    int m_selectWait = 0;
    int m_selectButtonNo = 0;
    std::optional<std::vector<QueScriptTextQ>> m_q;
    bool m_selectOffer = false;  // the text run last has choices still to be offered
    std::vector<QueScriptFuncData> m_function;
    QueScriptFunc m_seFunc;
    QueVoiceFunc m_voiceFunc;

    // --- characters and backgrounds ---
    std::vector<ScriptCharaData> m_charaData;
    std::vector<ScriptBgData> m_bgData;
    bool m_charaLoad = false;
    std::vector<QueScriptMoveCharaPos> m_charaPos;

    // --- condition table ---
    std::shared_ptr<engine::TextLoad> m_conditionDataFile;
    QueScriptCondFunc m_conditionFunction;
    void* m_conditionFunctionData = nullptr;

    // --- registration and hooks ---
    void SetFunction(QueScriptFunc func, int id, void* setData);
    void SetSeFunc(QueScriptFunc func) { m_seFunc = std::move(func); }
    void SetVoiceFunc(QueVoiceFunc func) { m_voiceFunc = std::move(func); }
    void SetBwoiNode(IScriptFade* node) { m_bwoiNode = node; }
    // The window parts directly (tests, or scenes that build the window in code).
    void SetWindow(IScriptNamePlate* name, IScriptTextView* text, IScriptSelectButton* select);
    static void SetTableFactory(TableFactory factory);
    // Asked at every SetScript: the table is read in that language. Without a source, "EN".
    void SetLanguageSource(LanguageSource source) { m_languageSource = std::move(source); }

    // --- loading ---
    // Starts loading the record stream and the string table; returns at once. A script or table
    // that cannot be loaded ends the script at once (one log line), so the caller never waits.
    void SetScript(const std::string& scriptFileName, const std::string& textFileName,
                   std::vector<int32_t>* flag = nullptr);
    bool IsScriptLoad();
    void SetFlagArray(std::vector<int32_t>* flag) { m_flag = flag; }
    std::string GetNameString(int id) const;
    std::string GetTextString(int id) const;

    // --- running ---
    void StartScript() { m_stop = false; }
    bool IsStop() const { return m_stop; }
    // A tap on the window; counts only while a text waits and no choice is up.
    void TouchFunc();
    void SetJumpNo(int id);
    void ScriptMove();
    void OnSelectButtonClick(int no);
    void AllClear();

    // --- characters and backgrounds ---
    void SetCharaData(int id, const std::string& fileName);
    void SetCharaData(int id, engine::Object* charaData);
    bool CharaDataRepos(int id);
    IScriptChara* GetCharaData(int id) const;
    void ChangeCharaOrder(int id, int pos);
    void ClearCharaNode();
    void SetBgNode(int id, const std::string& fileName);
    void SetBgNode(int id, engine::Object* bgData);
    void ClearBgNode();

    // --- condition table ---
    void SetCondition(const std::string& fileName, QueScriptCondFunc func, void* funcData);
    bool ConditionIsLoad();
    std::string GetConditionData() const;
    int CheckCondition() const;

    // Component
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    enum class Run { Next, Wait, Hold };
    // Loading steps at the head of the per-frame step; false ends this frame's step.
    bool LoadStep();
    void PollLoads();
    void PollInstances();
    bool AnyLoading() const;
    void BuildTexts();
    void FailLoad(const std::string& why);
    void ParseRecords();
    void ReorderCharas();
    Run RunRecord(size_t index);
    Run RunFunction(int32_t funcNo, const std::vector<int32_t>& args);
    void StartMove(int32_t id, int32_t time, int32_t x, int32_t y, int32_t waitMs);
    void StepMoves(float dt);
    void OfferChoices();
    void SendSe(int32_t kind, int32_t n);
    void ShowName(const std::string& name);
    void ShowText(const std::string& text);
    IScriptTextView* TextView();
    IScriptNamePlate* NamePlate();
    IScriptSelectButton* SelectButton();

    std::string m_scriptAddress, m_textAddress;
    LanguageSource m_languageSource;
    std::shared_ptr<engine::TextLoad> m_scriptLoad;  // the pending load of the record stream
    std::shared_ptr<engine::TextLoad> m_conditionLoad;
    bool m_loadFailed = false;
    bool m_haveScript = false;  // SetScript has been called
    IScriptNamePlate* m_namePlate = nullptr;
    IScriptTextView* m_textView = nullptr;
    IScriptSelectButton* m_selectView = nullptr;
    bool m_viewsResolved = false;
    bool m_stop = true;
};
