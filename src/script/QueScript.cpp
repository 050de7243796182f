/*
 * Interprets story scripts: it loads a script and its string table, parses them into records and
 * runs those against characters, backgrounds, text window and fade. SetScript starts the loads,
 * LoadStep finishes them over several frames, and Update then calls ScriptMove, which runs records
 * until one has to wait. m_scriptNo is the next record; m_wait, m_bwoiFlag and m_selectWait say
 * what the script is waiting for. Taps and button picks only leave marks that the next Update
 * consumes. A failed load leaves an empty script, which ends by the normal path.
 */
#include "script/QueScript.h"

#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Registry.h"

namespace {
// A script that jumps back without ever waiting would run for ever inside one frame; after this
// many records the rest waits for the next frame, so the game keeps drawing and taking input.
constexpr int kMaxRecordsPerFrame = 10000;

// A function-local static exists from its first use, so the factory can be set at any point of
// start-up; all interpreters share it.
QueScript::TableFactory& Factory() {
    static QueScript::TableFactory factory;
    return factory;
}

engine::Assets* AssetsOrNull() {
    auto* e = engine::Engine::Current();
    return e ? &e->GetAssets() : nullptr;
}
}  // namespace

QueScript::QueScript() = default;
QueScript::~QueScript() = default;

void QueScript::SetTableFactory(TableFactory factory) { Factory() = std::move(factory); }

// An id has at most one entry; registering it again replaces the function and its data in place.
void QueScript::SetFunction(QueScriptFunc func, int id, void* setData) {
    for (auto& f : m_function) {
        if (f.id == id) {
            f.func = std::move(func);
            f.setData = setData;
            return;
        }
    }
    m_function.push_back({id, std::move(func), setData});
}

void QueScript::SetWindow(IScriptNamePlate* name, IScriptTextView* text, IScriptSelectButton* select) {
    m_namePlate = name;
    m_textView = text;
    m_selectView = select;
    if (m_selectView) m_selectView->SetScript(this);
}

IScriptTextView* QueScript::TextView() {
    // The component is looked up on first use and cached. A view given to SetWindow wins, and a
    // failed lookup is tried again on the next call.
    if (!m_textView && m_windowText) m_textView = m_windowText->GetComponent<IScriptTextView>();
    return m_textView;
}
IScriptNamePlate* QueScript::NamePlate() {
    if (!m_namePlate && m_nameText) m_namePlate = m_nameText->GetComponent<IScriptNamePlate>();
    return m_namePlate;
}
IScriptSelectButton* QueScript::SelectButton() {
    if (!m_selectView && m_selectButton) m_selectView = m_selectButton->GetComponent<IScriptSelectButton>();
    return m_selectView;
}

void QueScript::ShowName(const std::string& name) {
    if (auto* n = NamePlate()) n->SetName(name);
}
void QueScript::ShowText(const std::string& text) {
    if (auto* t = TextView()) t->SetText(text);
}

void QueScript::Start() {
    if (auto* s = SelectButton()) s->SetScript(this);
}

void QueScript::OnDestroy() {
    m_scriptDataFile.reset();
    m_scriptLoad.reset();
    m_conditionDataFile.reset();
    m_conditionLoad.reset();
}

// ---------------------------------------------------------------- loading

void QueScript::SetScript(const std::string& scriptFileName, const std::string& textFileName,
                          std::vector<int32_t>* flag) {
    engine::Assets* assets = AssetsOrNull();
    if (m_scriptDataFile) {
        if (assets) assets->Release(m_scriptDataFile);
        m_scriptDataFile.reset();
    }
    // Makes LoadStep parse again; m_stop keeps Update from running records even once loading is
    // over.
    m_scriptInit = false;
    m_stop = true;
    m_loadFailed = false;
    m_haveScript = true;
    m_scriptAddress = scriptFileName;
    m_textAddress = textFileName;
    auto& factory = Factory();
    const std::string language = m_languageSource ? m_languageSource() : std::string("EN");
    // An installed factory gets only the file name; the language is used by the default table
    // alone.
    m_stringDataFile =
        factory ? factory(textFileName) : std::make_unique<ScriptGridStringTable>(textFileName, language);
    m_scriptLoad = assets ? assets->LoadText(scriptFileName) : nullptr;
    // Without a loader the script counts as failed rather than pending, so LoadStep can complete
    // with no records instead of waiting for ever.
    if (!m_scriptLoad) FailLoad("script '" + scriptFileName + "': no asset loader; the script ends");
    m_flag = flag;
    ShowName("");
    ShowText("");
}

void QueScript::FailLoad(const std::string& why) {
    if (m_loadFailed) return;  // one line per script
    m_loadFailed = true;
    engine::Log(why);
}

bool QueScript::IsScriptLoad() {
    if (!m_haveScript) return false;
    PollLoads();
    // The table is released only by LoadStep, so this stays false until an Update has built the
    // texts, even if the files have already arrived.
    if (m_stringDataFile) return false;
    if (!m_scriptDataFile && !m_loadFailed) return false;
    return !AnyLoading();
}

// Moves finished loads on without blocking. A failed script load is reported, while a failed
// condition load just leaves m_conditionDataFile as it was. The pending handle is dropped either
// way, so each result is handled once.
void QueScript::PollLoads() {
    if (m_scriptLoad && m_scriptLoad->IsDone()) {
        if (m_scriptLoad->Succeeded()) {
            m_scriptDataFile = m_scriptLoad;
        } else {
            FailLoad("script '" + m_scriptAddress + "' cannot be loaded (" + m_scriptLoad->Error() +
                     "); the script ends");
        }
        m_scriptLoad.reset();
    }
    if (m_conditionLoad && m_conditionLoad->IsDone()) {
        if (m_conditionLoad->Succeeded()) m_conditionDataFile = m_conditionLoad;
        m_conditionLoad.reset();
    }
    PollInstances();
}

// Returns true once everything is ready to run. The order matters: texts are built first, then
// records are parsed, and parsing itself requests characters and backgrounds, so AnyLoading is
// asked only after it.
bool QueScript::LoadStep() {
    PollLoads();
    if (m_stringDataFile) {
        if (!m_stringDataFile->IsInit()) return false;
        if (m_stringDataFile->Failed()) {
            // A failed table also ends the script: ParseRecords skips the records once
            // m_loadFailed is set, even if the script text itself arrived.
            FailLoad("script table '" + m_textAddress + "' cannot be loaded (" + m_stringDataFile->Error() +
                     "); the script ends");
            m_nameString.clear();
            m_textString.clear();
        } else {
            BuildTexts();
        }
        m_stringDataFile.reset();
    }
    if (!m_scriptDataFile && !m_loadFailed) return false;
    if (!m_scriptInit) ParseRecords();
    if (AnyLoading()) return false;
    if (m_charaLoad) ReorderCharas();
    return true;
}

// Splits the table into names and texts keyed by the last four digits of the identifier:
// "ST_TEXT0042" becomes text 42. Identifiers with another prefix, or without four final digits
// such as "ST_TEXT07", are left out.
void QueScript::BuildTexts() {
    m_nameString.clear();
    m_textString.clear();
    for (const std::string& id : m_stringDataFile->GetIdArray()) {
        std::vector<StringIdData>* list = nullptr;
        if (id.rfind("ST_NAME", 0) == 0) list = &m_nameString;
        else if (id.rfind("ST_TEXT", 0) == 0) list = &m_textString;
        else continue;
        if (id.size() < 4) continue;
        int n = 0;
        bool digits = true;
        for (size_t k = id.size() - 4; k < id.size(); ++k) {
            if (id[k] < '0' || id[k] > '9') digits = false;
            else n = n * 10 + (id[k] - '0');
        }
        if (!digits) continue;
        list->push_back({n, m_stringDataFile->GetStringData(id)});
    }
}

void QueScript::ParseRecords() {
    m_scriptData.clear();
    m_charaPos.clear();
    // Waits, taps and choices of the previous script must not carry over, or the first record
    // could be held or skipped.
    m_bwoiFlag = false;
    m_wait = false;
    m_textSkip = false;
    m_selectWait = 0;
    m_selectOffer = false;
    m_q.reset();
    if (!m_loadFailed && m_scriptDataFile) {
        ParsedScript parsed = ParseScriptAsset(m_scriptDataFile->Text());
        m_scriptData = std::move(parsed.records);
        for (const ScriptLoadRequest& req : parsed.loads) {
            if (req.kind == ScriptLoadRequest::BG) {
                // A character for which CharaDataRepos answers true is not loaded again, so it can
                // stay across scripts; backgrounds are requested each time.
                SetBgNode(req.id, "bg" + std::to_string(req.id));
            } else if (!CharaDataRepos(req.id)) {
                SetCharaData(req.id, "chara" + std::to_string(req.id));
            }
        }
    }
    m_scriptInit = true;
    m_scriptNo = 0;
}

std::string QueScript::GetNameString(int id) const {
    // The first entry with this number wins; an unknown number gives an empty string.
    for (const auto& s : m_nameString)
        if (s.id == id) return s.text;
    return {};
}

std::string QueScript::GetTextString(int id) const {
    for (const auto& s : m_textString)
        if (s.id == id) return s.text;
    return {};
}

// ---------------------------------------------------------------- running

void QueScript::Update(float dt) {
    if (!LoadStep()) return;
    if (m_stop) return;
    // Records run only when neither a text nor a fade is holding the script.
    if (!m_wait && !m_bwoiFlag) ScriptMove();
    // The tap also completes running character effects, before the code below decides whether it
    // closes the text.
    if (m_textSkip) {
        for (auto& c : m_charaData)
            if (c.chara) c.chara->TextSkip();
    }
    StepMoves(dt);
    // Without a fade object the flag set by the record clears in the same frame, so the script
    // resumes on the next one instead of hanging.
    if (m_bwoiFlag && (!m_bwoiNode || m_bwoiNode->IsEnd())) m_bwoiFlag = false;

    // A text with choices offers them once it is fully shown.
    if (m_selectOffer && m_wait && m_selectWait < 1) {
        IScriptTextView* view = TextView();
        if (!view || view->IsEnd()) OfferChoices();
    }
    if (m_selectWait < 1) {
        if (!m_textSkip) return;
        IScriptTextView* view = TextView();
        // OnClick returning true means the text may close. Otherwise the tap is used up, m_wait
        // stays set and another tap is needed.
        if (!view || view->OnClick()) {
            SendSe(TEXT_SKIP_SE, 0);
            m_wait = false;
        } else {
            SendSe(TEXT_SKIP_SE, 1);
        }
        m_textSkip = false;
        if (m_selectWait < 1) return;
    }
    // Choices are open but nothing is picked yet: m_selectButtonNo stays -1 until
    // OnSelectButtonClick.
    if (m_selectWait != 1 || m_selectButtonNo < 0) return;
    m_selectWait = 0;
    // The button number is an index into m_q, so pick 1 jumps to the label of the second choice. A
    // number outside the list is logged, and the script goes on with the record after the text.
    if (m_q && size_t(m_selectButtonNo) < m_q->size()) SetJumpNo((*m_q)[size_t(m_selectButtonNo)].jump);
    else engine::LogF("script '%s': choice %d is not in the list", m_scriptAddress.c_str(), m_selectButtonNo);
    m_wait = false;
}

void QueScript::OfferChoices() {
    m_selectOffer = false;
    IScriptSelectButton* buttons = SelectButton();
    if (!buttons || !m_q || m_q->empty()) return;  // without buttons the text closes on a tap
    std::vector<std::string> captions;
    captions.reserve(m_q->size());
    // A choice without text still gets an empty caption, so that button numbers and indexes in m_q
    // stay the same.
    for (const auto& q : *m_q) captions.push_back(q.text > 0 ? GetTextString(q.text) : std::string());
    buttons->StartButton(captions);
    // Clears the previous pick, which Update would otherwise take as the answer to this question.
    m_selectButtonNo = -1;
    m_selectWait = 1;
    m_textSkip = false;  // a tap that came with the offer is not a pick
}

void QueScript::TouchFunc() {
    // Taps count only while a text waits and no choices are open; with choices on screen only a
    // button can go on.
    if (m_haveScript && m_scriptInit && m_wait && m_selectWait <= 0) m_textSkip = true;
}

void QueScript::OnSelectButtonClick(int no) {
    SendSe(BUTTON_SELECT_SE, no);
    m_selectButtonNo = no;
}

void QueScript::SendSe(int32_t kind, int32_t n) {
    if (!m_seFunc) return;
    // The array lives on the stack, so the hook may use the span only during the call.
    const int32_t request[2] = {kind, n};
    m_seFunc(std::span<const int32_t>(request, 2), nullptr);
}

// Moves to the first jump record with this id; with no match the position stays, so the script
// just goes on. The position is that of the label record itself: with label 12 at index 40, a jump
// from a running record sets 40 and ScriptMove's increment then goes to 41.
void QueScript::SetJumpNo(int id) {
    for (size_t k = 0; k < m_scriptData.size(); ++k) {
        const auto* j = std::get_if<QueScriptJump>(&m_scriptData[k]);
        if (j && j->id == id) {
            m_scriptNo = int(k);
            return;
        }
    }
}

void QueScript::AllClear() {
    ClearCharaNode();
    ClearBgNode();
}

void QueScript::ScriptMove() {
    // Past the end, and also for an empty script after a failed load, the script stops itself and
    // clears its characters and backgrounds.
    if (m_scriptNo < 0 || size_t(m_scriptNo) >= m_scriptData.size()) {
        m_stop = true;
        ClearCharaNode();
        ClearBgNode();
        return;
    }
    for (int ran = 0; m_scriptNo >= 0 && size_t(m_scriptNo) < m_scriptData.size(); ++ran) {
        if (ran == kMaxRecordsPerFrame) {
            engine::LogF("script '%s': %d records without a wait in one frame; going on next frame",
                         m_scriptAddress.c_str(), kMaxRecordsPerFrame);
            // The position has not moved past the pending record, so the next frame resumes
            // exactly there.
            return;
        }
        Run r = RunRecord(size_t(m_scriptNo));
        // Hold leaves the position alone, so the same record runs again next frame. Wait steps
        // past the record first, so it is not repeated when the wait ends.
        if (r == Run::Hold) return;
        ++m_scriptNo;
        if (r == Run::Wait) return;
    }
}

QueScript::Run QueScript::RunRecord(size_t index) {
    AdvData& d = m_scriptData[index];
    switch (KindOf(d)) {
    case ADV_DATA_KIND_BG: {
        const int32_t id = std::get<QueScriptBg>(d).id;
        // Shows the matching background and hides the rest; an id that matches none hides them
        // all.
        for (auto& bg : m_bgData)
            if (bg.obj) bg.obj->SetActive(bg.id == id);
        return Run::Next;
    }
    case ADV_DATA_KIND_CHARA: {
        const auto& r = std::get<QueScriptAdvChara>(d);
        if (IScriptChara* c = GetCharaData(r.id)) {
            c->SetX(float(r.x));
            c->SetY(float(r.y));
            c->SetFace(r.face);
            c->SetVisible(true);
        }
        return Run::Next;
    }
    case ADV_DATA_KIND_TEXT: {
        const QueScriptText r = std::get<QueScriptText>(d);  // a copy: hooks may load another script
        ShowName(r.name > 0 ? GetNameString(r.name) : std::string());
        ShowText(r.text > 0 ? GetTextString(r.text) : std::string());
        if (m_voiceFunc) m_voiceFunc(r.voice);
        m_q = r.q;
        m_selectOffer = false;
        // A record without text still sets the name, empties the window and calls the voice hook,
        // but does not wait for a tap.
        if (r.text <= 0) return Run::Next;
        m_textSkip = false;
        m_wait = true;
        // The choices are only marked here; Update offers them when the text is fully shown.
        m_selectOffer = m_q && !m_q->empty();
        return Run::Wait;
    }
    case ADV_DATA_KIND_JUMP: return Run::Next;
    // The label must exist for a jump to happen; otherwise this acts as an empty record.
    case ADV_DATA_KIND_MOVE: SetJumpNo(std::get<QueScriptMove>(d).id); return Run::Next;
    case ADV_DATA_KIND_BWOI: {
        const auto& r = std::get<QueScriptBwoi>(d);
        if (m_bwoiNode) {
            const float t = float(r.time) / 1000.0f;
            if (r.flag == ADV_BLACK_OUT) m_bwoiNode->BlackOut(t);
            else if (r.flag == ADV_WHITE_OUT) m_bwoiNode->WhiteOut(t);
            else if (r.flag == ADV_BLACK_IN || r.flag == ADV_WHITE_IN) m_bwoiNode->In(t);
        }
        // Set even without a fade object, since Update clears it; times in the record are
        // milliseconds.
        m_bwoiFlag = true;
        return Run::Wait;
    }
    case ADV_DATA_KIND_CHARA_MOVE: {
        const auto& r = std::get<QueScriptCharaMove>(d);
        // The move only starts here and runs alongside the following records; a script that needs
        // it finished uses a CHARA_MOVE_WAIT record, which holds until m_charaPos is empty.
        StartMove(r.id, r.time, r.x, r.y, 0);
        return Run::Next;
    }
    case ADV_DATA_KIND_CHARA_OFF:
        if (IScriptChara* c = GetCharaData(std::get<QueScriptCharaOff>(d).id)) c->SetVisible(false);
        return Run::Next;
    case ADV_DATA_KIND_CHARA_SET_FACE: {
        const auto& r = std::get<QueScriptCharaSetFace>(d);
        if (IScriptChara* c = GetCharaData(r.id)) c->SetFace(r.face);
        return Run::Next;
    }
    case ADV_DATA_KIND_SET_FLAG: {
        const auto& r = std::get<QueScriptSetFlag>(d);
        if (!m_flag) {
            engine::Log("エラー FLAG USED");
        } else if (r.id >= 0 && size_t(r.id / 32) < m_flag->size()) {
            // Flags are packed 32 to a word: id 37 is word 1, bit 5. Working unsigned keeps bit 31
            // an ordinary bit, and ids outside the vector are ignored.
            uint32_t& word = reinterpret_cast<uint32_t&>((*m_flag)[size_t(r.id / 32)]);
            const uint32_t bit = 1u << (r.id % 32);
            word = r.flag ? (word | bit) : (word & ~bit);
        }
        return Run::Next;
    }
    case ADV_DATA_KIND_CHECK_FLAG: {
        const auto& r = std::get<QueScriptCheckFlag>(d);
        if (!m_flag) {
            engine::Log("エラー FLAG USED");
        } else if (r.id >= 0 && size_t(r.id / 32) < m_flag->size()) {
            const uint32_t word = uint32_t((*m_flag)[size_t(r.id / 32)]);
            // Jumps only when the bit is set; a clear bit or an id out of range goes on with the
            // next record.
            if (word & (1u << (r.id % 32))) SetJumpNo(r.jump);
        }
        return Run::Next;
    }
    case ADV_DATA_KIND_FUNCTION: {
        const auto& r = std::get<QueScriptFunction>(d);
        const int32_t funcNo = r.funcNo;
        const std::vector<int32_t> args = r.argArray;  // a copy: the function may load another script
        return RunFunction(funcNo, args);
    }
    case ADV_DATA_KIND_CHARA_MOVE_WAIT: return m_charaPos.empty() ? Run::Next : Run::Hold;
    default: return Run::Next;
    }
}

// Numbers below BUILTIN_CHARA_MOVE_FUNC go to registered functions, and an unregistered one is
// passed over. A result of 0 or more is a label: 12 jumps to label 12. STOP holds, so the function
// is called again each frame until it answers otherwise; functions with side effects must allow
// for that.
QueScript::Run QueScript::RunFunction(int32_t funcNo, const std::vector<int32_t>& args) {
    if (funcNo < BUILTIN_CHARA_MOVE_FUNC) {
        for (size_t k = 0; k < m_function.size(); ++k) {
            if (m_function[k].id != funcNo || !m_function[k].func) continue;
            // Registering can reallocate m_function or replace this entry, which would destroy the
            // callable while it runs.
            QueScriptFunc func = m_function[k].func;  // the function may register others
            const int32_t result = func(std::span<const int32_t>(args), m_function[k].setData);
            if (result >= 0) {
                SetJumpNo(result);
            } else if (result == ADV_FUNCTION_RETURN_CONTINUE) {
                break;
            } else if (result == ADV_FUNCTION_RETURN_STOP) {
                return Run::Hold;
            }
        }
        return Run::Next;
    }
    if (funcNo == BUILTIN_CHARA_MOVE_FUNC) {
        // [character, milliseconds, x, y, delay]; y as stored, no sign change.
        if (args.size() < 4) {
            engine::LogF("script '%s': function 100 wants 5 arguments, has %zu", m_scriptAddress.c_str(), args.size());
        } else {
            // The delay is optional: [2, 500, 40, -10] moves character 2 to (40, -10) in 500 ms
            // with delay 0.
            StartMove(args[0], args[1], args[2], args[3], args.size() > 4 ? args[4] : 0);
        }
    }
    return Run::Next;
}

// ---------------------------------------------------------------- registration

void QueScript::Register() {
    engine::Registry::Get()
        .Register<QueScript>("QueScript")
        .Field("charaNode", &QueScript::m_charaNode)
        .Field("bgNode", &QueScript::m_bgNode)
        .Field("nameText", &QueScript::m_nameText)
        .Field("windowText", &QueScript::m_windowText)
        .Field("selectButton", &QueScript::m_selectButton)
        .State("m_stop", &QueScript::m_stop)
        .State("m_wait", &QueScript::m_wait)
        .State("m_textSkip", &QueScript::m_textSkip)
        .State("m_bwoiFlag", &QueScript::m_bwoiFlag)
        .State("m_scriptNo", &QueScript::m_scriptNo)
        .State("m_selectWait", &QueScript::m_selectWait)
        .State("m_selectButtonNo", &QueScript::m_selectButtonNo)
        .Op("TouchFunc", &QueScript::TouchFunc)
        .Op("OnSelectButtonClick", &QueScript::OnSelectButtonClick)
        .Op("StartScript", &QueScript::StartScript)
        .Op("AllClear", &QueScript::AllClear);
}
