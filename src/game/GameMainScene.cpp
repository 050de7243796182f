/*
 * Runs the main play scene as a state machine on m_phase, which advances by at most one case per
 * Update. It connects the parts, rebuilds the inventory from the flags, loads the memo pictures
 * slot by slot, then moves between free play and story scripts until the way back to the title.
 * Requests from rooms, buttons and scripts often just set a phase or a flag that a later Update
 * acts on; saving works this way and waits until m_file is idle. Two nested adapters turn the
 * interpreter's fades and the inventory's host calls into calls on the scene.
 */
#include "game/GameMainScene.h"

#include <algorithm>
#include <cstdio>

#include "config/Config.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Registry.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Answer.h"
#include "game/DetailWindow.h"
#include "game/GameLinks.h"
#include "game/ItemList.h"
#include "game/Memo.h"
#include "game/MemoSlot.h"
#include "game/QuizViews.h"
#include "game/WarpScroll.h"
#include "script/QueScript.h"
#include "script/ScriptSkipToggle.h"
#include "script/ScriptViews.h"
#include "shell/ScreenText.h"
#include "shell/UiAccess.h"
#include "state/GlobalData.h"
#include "state/QueFile.h"
#include "state/QueLanguage.h"

namespace {
// Touches only the Button on the object itself and does not go down to its children; a null object
// or one without a Button is left alone.
void SetInteractableAll(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::Button>()) b->SetInteractable(on);
}

using F = GlobalData::FLAG_ID;
bool Flag(F f) { return GlobalData::IsFlag(f); }
}  // namespace

// The interpreter's fades go through the scene base.
class GameMainScene::SceneFade : public IScriptFade {
public:
    explicit SceneFade(GameMainScene& s) : m_s(s) {}
    void BlackOut(float t) override { m_s.BlackOut(t); }
    void WhiteOut(float t) override { m_s.WhiteOut(t); }
    void In(float t) override { m_s.BWIn(t); }
    bool IsEnd() const override { return m_s.IsBWOIEnd(); }

private:
    // The scene owns this adapter through m_fade, so the reference stays valid as long as the
    // adapter exists.
    GameMainScene& m_s;
};

// The game scene seen as the inventory's host: every host call goes to the scene's public
// operations.
class GameMainScene::ItemHost : public ItemListHost {
public:
    explicit ItemHost(GameMainScene& s) : m_s(s) {}
    ParentScene* GetItemSceneBase() override { return &m_s; }
    // The host interface speaks in plain ints; the cast to ITEM_ID checks no range.
    void SetItemList(int itemId) override { m_s.SetItemList(ITEM_ID(itemId)); }
    void UnsetItemList(int itemId) override { m_s.UnsetItemList(ITEM_ID(itemId)); }
    int GetSelectItem() override { return m_s.GetSelectItem(); }
    bool StartDetailWindow(int itemId) override { return m_s.StartDetailWindow(ITEM_ID(itemId)); }
    void CloseDetailWindow() override { m_s.CloseDetailWindow(); }
    int GetDetailWindowItemId() override { return m_s.GetDetailWindowItemId(); }
    void StartGameSave() override { m_s.StartGameSave(); }

private:
    GameMainScene& m_s;
};

// ItemHost only stores the reference, so it can be made while the scene is still being
// constructed.
GameMainScene::GameMainScene() : m_itemHost(std::make_unique<ItemHost>(*this)) {}
// Defined here, where SceneFade and ItemHost are complete types, because unique_ptr needs the full
// type to delete its object.
GameMainScene::~GameMainScene() = default;

void GameMainScene::Start() {
    ParentScene::Start();
    // The fade adapter and both script helpers must exist before the block below, which hands the
    // fade's raw pointer to ScriptInit and registers the game's script functions.
    m_fade = std::make_unique<SceneFade>(*this);
    m_parentScript = std::make_unique<ParentSceneScript>(*this);
    m_gameScript = std::make_unique<GameSceneScript>(*this);
    if (m_script) {
        m_parentScript->ScriptInit(*m_script, m_fade.get());
        m_gameScript->Register(*m_script);
    }
    static const char* const labels[4] = {"ST_GAME002", "ST_MENU004", "ST_MENU022", "ST_MENU026"};
    // Stops at the shorter of the two lists, so a scene with fewer than four texts is not read
    // past its end.
    for (size_t i = 0; i < 4 && i < m_changeText.size(); ++i) SetText(m_changeText[i], labels[i]);
    screens::SetActive(m_warpBG, false);
    screens::SetActive(m_hintButton, false);
    game_links::SetDetailCloseSound(m_detailWindow, Guard([this] { CancelSePlay(); }));
    m_phase = GAME_PARENT_SCENE_INIT_PHASE;
}

void GameMainScene::Update(float dt) {
    // The window's skip button is the scene's skip toggle: a press there toggles it.
    if (m_skipToggle && m_skipToggle->IsOn() != m_skipToggleSeen) {
        // OnScriptSkip flips the flag, so it is called only when the button and the flag disagree.
        // Storing the seen state first keeps one press from being handled again next frame.
        m_skipToggleSeen = m_skipToggle->IsOn();
        if (m_skipToggleSeen != ScriptSkip()) OnScriptSkip();
    }
    // The scene base's step: the scripts' delayed sound and review prompt.
    if (m_parentScript) m_parentScript->ScriptStep(dt);
    // Runs only when no file operation is under way, since a memo save replaces m_file. It comes
    // before PhaseStep, so a save requested by a phase starts in a later Update at the earliest.
    if (!m_file || m_file->IsEnd()) SaveStep();
    PhaseStep(dt);
}

// --- deferred saving ---

void GameMainScene::StartGameSave() { m_saveGameData = true; }

// Starts again from slot 0, so a request made halfway through a memo save writes all the slots
// once more. The counter is the one the loading phases use.
void GameMainScene::StartMemoSave() {
    m_saveMemoData = true;
    m_memoSaveNo = 0;
}

// Does at most one job per call. Game data goes first: a game save requested between two memo
// slots is handled next, and the memos then carry on from m_memoSaveNo.
void GameMainScene::SaveStep() {
    if (m_saveGameData) {
        StartSaveData();
        m_saveGameData = false;
    } else if (m_saveMemoData) {
        m_file = std::make_unique<QueFile>();
        const std::vector<uint32_t>* pixels = game_links::MemoBuffer(m_memo, m_memoSaveNo);
        // Without a memo pad the slot is saved with an empty byte list, and the counter still
        // moves on so the request comes to an end.
        m_file->SaveFileData(MemoFileName(m_memoSaveNo), pixels ? EncodeMemo(*pixels) : std::vector<uint8_t>{});
        ++m_memoSaveNo;
        if (m_memoSaveNo >= MEMO_SLOTS) m_saveMemoData = false;
    }
}

// Loading and saving both take the name from here, so they agree: slot 0 is memo0.bin.
std::string GameMainScene::MemoFileName(int no) { return "memo" + std::to_string(no) + ".bin"; }

std::vector<uint8_t> GameMainScene::EncodeMemo(const std::vector<uint32_t>& pixels) { return memo::EncodeSlot(pixels); }

bool GameMainScene::DecodeMemo(const std::vector<uint8_t>& data, std::vector<uint32_t>& pixels) {
    return memo::DecodeSlot(data, pixels);
}

// --- phase machine ---

void GameMainScene::PhaseStep(float dt) {
    // A phase set inside a case takes effect on the next call. Values without a case, such as 311,
    // do nothing and leave the scene resting there.
    switch (m_phase) {
    case GAME_PARENT_SCENE_INIT_PHASE: InitPhase(); break;
    case GAME_PARENT_SCENE_MEMO_LOAD_PHASE:
        // A new QueFile for each slot, so that IsEnd in phase 51 answers for this slot's load and
        // not for the one before.
        m_file = std::make_unique<QueFile>();
        if (const std::vector<uint32_t>* pixels = game_links::MemoBuffer(m_memo, m_memoSaveNo))
            m_file->LoadFileData(MemoFileName(m_memoSaveNo), memo::SlotBytes(*pixels));
        else m_file->LoadFileData(MemoFileName(m_memoSaveNo), 0);
        m_phase = 51;
        break;
    case 51: {
        // Waits for both the slot's file and the answer pages. m_answerDone is also set when the
        // pages are absent or fail to load, so they cannot hold up the start.
        if (!m_file || !m_file->IsEnd() || !m_answerDone) break;
        std::vector<uint32_t>* pixels = game_links::MemoBuffer(m_memo, m_memoSaveNo);
        // When the file gave no data the slot's buffer is left as it was.
        if (pixels && m_file->GetData()) DecodeMemo(*m_file->GetData(), *pixels);
        // With 3 slots, for example, slots 0 and 1 go back to the load phase for the next one, and
        // slot 2 shows the buffer and goes on.
        if (m_memoSaveNo >= MEMO_SLOTS - 1) {
            game_links::MemoShowBuffer(m_memo);
            m_phase = 52;
        } else {
            ++m_memoSaveNo;
            m_phase = GAME_PARENT_SCENE_MEMO_LOAD_PHASE;
        }
        break;
    }
    case 52:
        SetLoadingVisible(false);
        ClickNG(false);
        // Script 1 comes first until its flag is set, then script 6 once the game is cleared.
        // Those two paths start no fade here, because ScriptEndAction fades the scene in when they
        // finish.
        if (!Flag(F::FLAG_ID_SCRIPT_001)) {
            StartScript(1);
        } else if (Flag(F::FLAG_ID_CLEAR) && !Flag(F::FLAG_ID_SCRIPT_SP_001)) {
            StartScript(6);
        } else {
            BWIn(FADE_TIME);
            m_phase = GAME_PARENT_SCENE_BI_WAIT_PHASE;
        }
        break;
    case GAME_PARENT_SCENE_BI_WAIT_PHASE:
        if (IsBWOIEnd()) m_phase = GAME_PARENT_SCENE_WAIT_PHASE;
        break;
    case GAME_PARENT_SCENE_WAIT_PHASE:
        // The eleventh card starts script 7. It is held back while the detail window is open, and
        // plays once because its end sets the flag tested here.
        if (m_cardNum > 10 && !IsDetailWindowOpen() && !Flag(F::FLAG_ID_SCRIPT_SP_002)) StartScript(7);
        // Only a text given a positive time runs out; with a time of 0 it stays until it is
        // replaced.
        if (m_infoMaxTime > 0) {
            m_infoTimer += dt;
            if (m_infoTimer >= m_infoMaxTime) {
                SetInfoText(0, 0);
                m_infoMaxTime = 0;
            }
        }
        // The menu's way back to the title: act once per press.
        if (m_menu) {
            const int ret = m_menu->GetReturn();
            if (ret != m_menuReturn && ret == Menu::MENU_RETURN_TITLE) ToTitle();
            m_menuReturn = ret;
        }
        break;
    case GAME_PARENT_SCENE_SCRIPT_WAIT_PHASE:
        // With stories skipped altogether, nothing is loaded or shown. Phase 602 still runs
        // ScriptEndAction once the interpreter is stopped, so the flags and the follow-up phase
        // are set as after a played story.
        if (GlobalData::IsScriptSkip()) {
            m_phase = 602;
            break;
        }
        // Each story begins with the skip toggle off and without a mask left over from an earlier
        // one.
        SetScriptSkip(false);
        ShowScriptMask(false);
        if (m_script) {
            m_script->SetCharaData(2, m_chara2);
            m_script->SetCharaData(1, m_mainChara);
            // Background nodes are numbered from 100 in list order, so entry 3 becomes node 103.
            for (size_t i = 0; i < m_scriptBg.size(); ++i) m_script->SetBgNode(100 + int(i), m_scriptBg[i]);
        }
        screens::SetActive(m_scriptClearBg, Flag(F::FLAG_ID_CLEAR));
        if (IScriptChara* c = MainChara()) c->SetVisible(false);
        SetScriptWindowIn(true);
        // Script 3 is read from "adv3" with its texts in "text3".
        if (m_script) m_script->SetScript("adv" + std::to_string(m_scriptNo), "text" + std::to_string(m_scriptNo));
        m_phase = 601;
        break;
    case 601:
        // Without an interpreter this phase and 602 pass straight through, so the scene does not
        // get stuck in a story.
        if (!m_script || m_script->IsScriptLoad()) {
            SetLoadingVisible(false);
            if (m_script) m_script->StartScript();
            m_phase = 602;
        }
        break;
    case 602:
        if (!m_script || m_script->IsStop()) {
            // The window was brought in only on the path that does not skip, so only that path
            // takes it out.
            if (!GlobalData::IsScriptSkip()) SetScriptWindowIn(false);
            ScriptEndAction();
            // ScriptEndAction has just set the progress flag; SaveStep stores it in a later
            // Update.
            m_saveGameData = true;
        } else if (ScriptSkip() && m_parentScript->m_reviewCheck != 1) {
            // While the toggle is on, each frame counts as a touch, except while m_reviewCheck is
            // 1. ScriptSkip() is true only when m_parentScript exists, so the condition can use
            // the pointer without another test.
            m_script->TouchFunc();
        }
        break;
    case GAME_PARENT_SCENE_END_BO_WAIT_PHASE:
        // The answer pages are taken down only after the fade has ended, when the screen is
        // covered.
        if (!IsBWOIEnd()) break;
        if (m_answerLoad) {
            // Pages that came through the asset system are given back through their load handle;
            // Destroy is for a page object without one. Both pointers are cleared afterwards.
            if (auto* e = engine::Engine::Current()) e->GetAssets().Release(m_answerLoad);
            m_answerLoad.reset();
        } else if (m_answerObject) {
            m_answerObject->Destroy();
        }
        m_answerObject = nullptr;
        BannerStop();
        SetLoadingVisible(true);
        // m_clearEnd is set only by the first clear, so later endings and a plain return to the
        // title skip phase 301.
        if (m_clearEnd) {
            StartInter();
            m_phase = 301;
        } else {
            m_phase = 310;
        }
        break;
    case 301:
        if (IsStopInter()) m_phase = 310;
        break;
    case 310:
        // Phase 311 has no case, so the scene change is requested once and not on every frame.
        NextScene(TITLE_SCENE_ID);
        m_phase = 311;
        break;
    default: break;
    }
}

// Runs once, as the first phase. The parts get their scene or host before the inventory is filled,
// because adding items may call back through it.
void GameMainScene::InitPhase() {
    BannerStart();
    TopBannerStart();
    if (m_quiz) m_quiz->SetScene(this);
    game_links::ItemListSetScene(m_itemList, m_itemHost.get());
    game_links::DetailSetScene(m_detailWindow, m_itemHost.get());
    game_links::AnswerSetScene(m_answer, this);
    // The answer panel lives in the menu's answer page, which the menu shows and hides; its back
    // button stays on top.
    if (engine::Object* panel = game_links::AnswerParent(m_answer); panel && m_menu && m_menu->m_answerBG) {
        panel->SetParent(m_menu->m_answerBG);
        panel->SetAsFirstSibling();
    }
    // Started now so the pages load alongside the memo slots; phase 51 brings the two together.
    // The panel has already been moved, so the pages are made under it in its final place.
    StartAnswerLoad();
    m_cardNum = 0;
    for (int item : InventoryFromFlags()) game_links::ItemListAdd(m_itemList, item);
    // Counted after the items are added, so the total comes from the flags whatever the adding did
    // to m_cardNum.
    m_cardNum = CardCountFromFlags();
    screens::SetActive(m_card, Flag(F::FLAG_ID_CLEAR));
    screens::SetText(m_cardNumText, std::to_string(m_cardNum));
    m_phase = GAME_PARENT_SCENE_MEMO_LOAD_PHASE;
    m_memoSaveNo = 0;
}

void GameMainScene::StartAnswerLoad() {
    auto* e = engine::Engine::Current();
    // A cleared game has its own set of pages. The choice is made once per scene, so clearing the
    // game during play does not swap them.
    const char* address = Flag(F::FLAG_ID_CLEAR) ? "Answer2" : "Answer1";
    if (!e || e->GetAssets().PathOf(address).empty()) {
        // No pages in this build: play goes on without them rather than waiting for ever.
        engine::LogF("GameMainScene: no answer pages at '%s'", address);
        m_answerDone = true;
        return;
    }
    m_answerLoad = e->GetAssets().Instantiate(address, game_links::AnswerParent(m_answer));
    m_answerLoad->SetOwner(*this);
    m_answerLoad->Completed = [this](engine::AsyncOp& op) {
        auto& load = static_cast<engine::InstanceLoad&>(op);
        // Set before the result is checked, so a failed load also lets phase 51 go on.
        m_answerDone = true;
        if (!load.Succeeded() || !load.Result()) {
            engine::LogF("GameMainScene: answer pages failed to load: %s", load.Error().c_str());
            return;
        }
        m_answerObject = load.Result();
        game_links::AnswerSetSub(m_answer, m_answerObject);
    };
}

// Sets the flag that marks the finished story as played and picks the next phase, which is free
// play unless the case says otherwise. An unknown number sets no flag and returns to play.
void GameMainScene::ScriptEndAction() {
    int next = GAME_PARENT_SCENE_WAIT_PHASE;
    switch (m_scriptNo) {
    case 1:
        GlobalData::SetFlag(F::FLAG_ID_SCRIPT_001);
        if (m_menu) m_menu->InfoStart(this);
        BWIn(FADE_TIME);
        break;
    case 2: GlobalData::SetFlag(F::FLAG_ID_SCRIPT_002); break;
    case 3: GlobalData::SetFlag(F::FLAG_ID_SCRIPT_003); break;
    case 4: GlobalData::SetFlag(F::FLAG_ID_SCRIPT_004); break;
    case 5:
        // A skipped ending has run none of its script, so the fade that the next phase waits for
        // is started here.
        if (GlobalData::IsScriptSkip()) BlackOut(FADE_TIME);
        // Must read the flag before the next line sets it; the other way round, the first clear
        // could not be told from a repeat.
        if (!Flag(F::FLAG_ID_CLEAR)) m_clearEnd = true;
        GlobalData::SetFlag(F::FLAG_ID_CLEAR);
        next = GAME_PARENT_SCENE_END_BO_WAIT_PHASE;
        break;
    case 6:
        GlobalData::SetFlag(F::FLAG_ID_SCRIPT_SP_001);
        BWIn(FADE_TIME);
        break;
    case 7: GlobalData::SetFlag(F::FLAG_ID_SCRIPT_SP_002); break;
    default: break;
    }
    // Assigned last, so it overrides any phase set by the calls above.
    m_phase = next;
}

void GameMainScene::SetScriptWindowIn(bool in) {
    if (!m_script) return;
    shell::AnimSetBool(shell::FindAnimator(m_script->GetObject()), "Start", in);
}

// --- requests from rooms and UI ---

void GameMainScene::ChangeBG(int no) {
    // The hint button belongs to room 25 alone, so each room change sets it again.
    screens::SetActive(m_hintButton, no == 25);
    // Comes before the quiz changes room; stopping the loops afterwards would also silence any
    // that the new room starts.
    SeAllLoopStop();
    GlobalData::SetBgNo(no);
    if (m_quiz) m_quiz->ChangeBG(no);
    // Rooms 63 and 33 play their story on the first visit only. The room is changed first, so the
    // story starts with the new room already set.
    if (no == 63 && !Flag(F::FLAG_ID_SCRIPT_003)) StartScript(3);
    else if (no == 33 && !Flag(F::FLAG_ID_SCRIPT_002)) StartScript(2);
}

std::string GameMainScene::InfoTextId(int no) {
    char buf[16];
    // Clamping keeps the number to three digits and inside the buffer: 7 gives ST_INFO_007, -1
    // gives ST_INFO_000 and 1200 gives ST_INFO_999.
    std::snprintf(buf, sizeof buf, "%03d", std::clamp(no, 0, 999));
    return std::string("ST_INFO_") + buf;
}

// Number 0 clears the text. The timer restarts with each call, so a new text gets its full time
// even when it replaces one that was about to run out.
void GameMainScene::SetInfoText(int no, float maxTime) {
    m_infoTimer = 0;
    m_infoMaxTime = maxTime;
    m_infoNo = no;
    screens::SetText(m_infoText, no == 0 ? std::string() : GlobalData::GetStringData(InfoTextId(no)));
}

// Only records the request; the script is loaded on the next PhaseStep. A second call before then
// replaces the first number.
void GameMainScene::StartScript(int no) {
    m_phase = GAME_PARENT_SCENE_SCRIPT_WAIT_PHASE;
    m_scriptNo = no;
}

void GameMainScene::ClickNG(bool ng) { screens::SetActive(m_clickNgObject, ng); }

void GameMainScene::SetItemList(ITEM_ID itemId) { game_links::ItemListAdd(m_itemList, itemId); }
void GameMainScene::UnsetItemList(ITEM_ID itemId) { game_links::ItemListDelete(m_itemList, itemId); }
// With nothing selected, the -1 from the list comes back cast to ITEM_ID.
GameMainScene::ITEM_ID GameMainScene::GetSelectItem() const {
    return ITEM_ID(game_links::ItemListSelected(m_itemList));
}

bool GameMainScene::StartDetailWindow(ITEM_ID itemId) {
    // A window that is closing refuses the new item, and the text is left untouched. A missing
    // window does not count as closing, so the call then returns true.
    if (game_links::DetailIsCloseAnim(m_detailWindow)) return false;
    // The item number doubles as the text number: item 12 shows ST_INFO_012. The time of 0 keeps
    // it up until the window is closed.
    SetInfoText(itemId, 0);
    game_links::DetailStart(m_detailWindow, itemId);
    return true;
}

int GameMainScene::GetDetailWindowItemId() const { return game_links::DetailItemId(m_detailWindow); }

void GameMainScene::CloseDetailWindow() {
    SetInfoText(0, 0);
    game_links::DetailEnd(m_detailWindow, true);
}

// True only when the window is fully open and at rest, while the next method is also true during
// its opening and closing animations.
bool GameMainScene::IsDetailWindow() const { return game_links::DetailIsDraw(m_detailWindow); }
bool GameMainScene::IsDetailWindowOpen() const { return game_links::DetailIsOpen(m_detailWindow); }

// Changes only the running count and its label. InitPhase counts afresh from the flags, so the
// flag for a card has to be set elsewhere for it to last.
void GameMainScene::AddCardNum() {
    ++m_cardNum;
    screens::SetText(m_cardNumText, std::to_string(m_cardNum));
}

void GameMainScene::ItemClick(engine::Vec2) {}

void GameMainScene::StartWhiteOut(float t) { WhiteOut(t); }
void GameMainScene::StartBlackOut(float t) { BlackOut(t); }
void GameMainScene::StartBWIn(float t) { BWIn(t); }
bool GameMainScene::CheckBWOIEnd() const { return IsBWOIEnd(); }

void GameMainScene::OnLRButtonClick(bool left) {
    if (m_quiz) m_quiz->OnLRButtonClick(left);
}
void GameMainScene::OnBackButtonClick() {
    if (m_quiz) m_quiz->OnBackButtonClick();
}
void GameMainScene::SetLeftButtonActive(bool a) { screens::SetActive(m_leftButton, a); }
void GameMainScene::SetRightButtonActive(bool a) { screens::SetActive(m_rightButton, a); }
void GameMainScene::SetBackButtonActive(bool a) { screens::SetActive(m_backButton, a); }

// --- button handlers ---

void GameMainScene::MenuButtonClick() {
    KetteiSePlay();
    if (m_menu) {
        m_menu->MenuStart(this, true);
        // Records the value the menu starts with, so the play phase does not take an old "return
        // to title" for a new press.
        m_menuReturn = m_menu->GetReturn();
    }
}

void GameMainScene::MemoButtonClick() {
    KetteiSePlay();
    game_links::MemoOpen(m_memo);
}

void GameMainScene::OnScriptSkip() {
    SetScriptSkip(!ScriptSkip());
    KetteiSePlay();
}

bool GameMainScene::ScriptSkip() const { return m_parentScript && m_parentScript->m_scriptSkip; }

void GameMainScene::SetScriptSkip(bool on) {
    if (m_parentScript) m_parentScript->m_scriptSkip = on;
    // The button's mark shows the toggle however it was switched.
    if (m_skipToggle && m_skipToggle->IsOn() != on) m_skipToggle->SetOn(on ? 1 : 0);
    // Recording the state here keeps Update from taking a switch made by code for a press of the
    // button, which would flip the flag back.
    if (m_skipToggle) m_skipToggleSeen = m_skipToggle->IsOn();
}

void GameMainScene::OnClickHintButton() {
    KetteiSePlay();
    StartWindow(GlobalData::GetStringData("ST_HINT_001"), 0, {});
}

// Rebuilds the panel from the flags at each opening. Groups after the first are hidden, then shown
// again according to story progress, and places with nothing left to do lose their buttons.
void GameMainScene::OnWarpButton() {
    KetteiSePlay();
    for (size_t i = 1; i < m_warpButtonGroup.size(); ++i) screens::SetActive(m_warpButtonGroup[i], false);
    const bool clear = Flag(F::FLAG_ID_CLEAR);
    // Before the clear a single flag finishes group 0; after it, all five item flags are needed.
    const bool group0Done =
        clear ? (Flag(F::FLAG_ID_BG063_ITEM) && Flag(F::FLAG_ID_BG011_ITEM) && Flag(F::FLAG_ID_BG014_UP_ITEM2) &&
                 Flag(F::FLAG_ID_BG017_UP_ITEM) && Flag(F::FLAG_ID_BG022_ITEM))
              : Flag(F::FLAG_ID_BG040_BLACK_CLEAR);
    if (group0Done && !m_warpButtonGroup.empty() && m_warpButtonGroup[0])
        for (const auto& child : m_warpButtonGroup[0]->Children()) SetInteractableAll(child.get(), false);
    // The scroll content grows with the groups shown: 340 for the first, 510 with groups 1 and 2,
    // and 680 once group 3 appears.
    float height = 340;
    // An index past the end gives nullptr instead of reading outside the list.
    auto group = [this](size_t i) { return i < m_warpButtonGroup.size() ? m_warpButtonGroup[i] : nullptr; };
    if (Flag(F::FLAG_ID_SCRIPT_002)) {
        screens::SetActive(group(1), true);
        screens::SetActive(group(2), true);
        if (clear ? Flag(F::FLAG_ID_BG047_ITEM) : Flag(F::FLAG_ID_BG048_SET_ITEM)) SetInteractableAll(group(2), false);
        height = 510;
    }
    if (Flag(F::FLAG_ID_SCRIPT_003)) {
        screens::SetActive(group(3), true);
        if (clear ? Flag(F::FLAG_ID_BG063_ITEM) : Flag(F::FLAG_ID_BG062_ITEM)) SetInteractableAll(group(3), false);
        height = 680;
    }
    // Only the height changes; the width is kept.
    if (m_warpContent) m_warpContent->SetSize({m_warpContent->Size().x, height});
    screens::SetActive(m_warpBG, true);
}

void GameMainScene::OnWarpOffButton() {
    CancelSePlay();
    screens::SetActive(m_warpBG, false);
}

void GameMainScene::OnBackKey() {
    // Only in play: not while the scene starts, a story plays or the way back to the title runs.
    if (m_phase != GAME_PARENT_SCENE_WAIT_PHASE) return;
    // Each press goes to the first layer that takes it, in the order menu, memo pad, detail
    // window, warp panel. Changing this order would let a press close something behind the layer
    // in front.
    if (m_menu && m_menu->OnBackKey()) return;
    if (game_links::MemoBack(m_memo)) return;
    if (IsDetailWindowOpen()) {
        if (IsDetailWindow()) CloseDetailWindow();  // an opening or closing window finishes first
        return;
    }
    if (m_warpBG && m_warpBG->ActiveSelf()) return OnWarpOffButton();
    // A view's action is running behind the tap blocker.
    if (m_clickNgObject && m_clickNgObject->ActiveSelf()) return;
    // Reached only when nothing is open and no action is running, so the back key then opens the
    // menu.
    MenuButtonClick();
}

void GameMainScene::OnWarp(int no) {
    KetteiSePlay();
    // ChangeBG may also start a story for the new room; the panel is hidden either way.
    ChangeBG(no);
    screens::SetActive(m_warpBG, false);
}

// --- menu, answers ---

void GameMainScene::ToTitle() {
    // Once the way out has begun the phase no longer matches, so a second call cannot restart the
    // fade or the sound.
    if (m_phase != GAME_PARENT_SCENE_WAIT_PHASE && m_phase != GAME_PARENT_SCENE_END_ANIM_WAIT_PHASE) return;
    SeAllLoopStop();
    SEPlay(GLOBAL_SE_OK_NO);
    // The fade must be started before the phase changes, because that phase waits for it to end.
    BlackOut(FADE_TIME);
    m_phase = GAME_PARENT_SCENE_END_BO_WAIT_PHASE;
}

void GameMainScene::AnswerStart() { game_links::AnswerDraw(m_answer, AnswerPageForProgress()); }
// The number is ignored: the page follows the player's progress.
void GameMainScene::AnswerStart(int) { AnswerStart(); }

// --- script functions and hosts ---

int32_t GameMainScene::ScriptSetCharaAlpha(std::span<const int32_t> a, void* s) {
    // This and the next four methods use m_gameScript without a null test, so they may be called
    // only after Start has made it.
    return m_gameScript->ScriptSetCharaAlpha(a, s);
}
int32_t GameMainScene::ScriptStartMask(std::span<const int32_t> a, void* s) {
    return m_gameScript->ScriptStartMask(a, s);
}
int32_t GameMainScene::ScriptCheckMask(std::span<const int32_t> a, void* s) {
    return m_gameScript->ScriptCheckMask(a, s);
}
int32_t GameMainScene::ScriptMaskOFF(std::span<const int32_t> a, void* s) { return m_gameScript->ScriptMaskOFF(a, s); }
int32_t GameMainScene::ScriptBGAnim(std::span<const int32_t> a, void* s) { return m_gameScript->ScriptBGAnim(a, s); }

void GameMainScene::PlaySe(int seNo) { SEPlay(static_cast<GLOBAL_DATA_DEFINE>(seNo)); }
// The second argument asks for looping. The sound runs on until SeAllLoopStop, which ChangeBG and
// ToTitle call as well.
void GameMainScene::PlayLoopSe(int seNo) { SEPlay(static_cast<GLOBAL_DATA_DEFINE>(seNo), true); }
void GameMainScene::StopLoopSe() { SeAllLoopStop(); }
void GameMainScene::PlaySeClip(const SoundClip& clip) { SEPlay(clip); }

void GameMainScene::PlayScriptSe(int seNo) { SEPlay(static_cast<GLOBAL_DATA_DEFINE>(seNo)); }
void GameMainScene::FadeInBgm(int bgmNo) { BGMFadePlay(bgmNo); }
void GameMainScene::FadeOutBgm() { BGMFadeStop(); }
void GameMainScene::PlayVoiceClip(const std::string& name) { VoicePlay(name); }
bool GameMainScene::HasVoicePack() const { return GlobalData::IsVoiceAsset(); }
bool GameMainScene::VoiceOn() const { return GlobalData::GetVoice(); }
int GameMainScene::Language() const { return int(QueLanguage::GetLang()); }
std::string GameMainScene::LanguageName() const { return QueLanguage::GetLanguageName(); }
// The number arrives as a plain int, so it is checked against the flag range before the cast;
// anything outside reads as not set.
bool GameMainScene::HasFlag(int flag) const {
    return flag >= 0 && flag < GlobalData::FLAG_MAX && GlobalData::IsFlag(F(flag));
}
void GameMainScene::OpenYesNoDialog(const std::string& textId) { StartYNWindow(GlobalData::GetStringData(textId)); }
int GameMainScene::DialogAnswer() { return GetWindowSelectButton(); }
void GameMainScene::OpenStorePage() { engine::platform::OpenURL(std::string(config::GAME_STORE_URL)); }

// Looked up at each call; nullptr when the object is not set or has no script character on it, so
// callers test the result.
IScriptChara* GameMainScene::MainChara() { return m_mainChara ? m_mainChara->GetComponent<IScriptChara>() : nullptr; }
IScriptChara* GameMainScene::Chara2() { return m_chara2 ? m_chara2->GetComponent<IScriptChara>() : nullptr; }

void GameMainScene::ShowScriptMask(bool on) {
    if (m_scriptMask) m_scriptMask->SetEnabled(on);
    screens::SetActive(m_scriptMaskBG, on);
}

void GameMainScene::FireScriptTrigger(const std::string& trigger) {
    if (m_script)
        if (auto* a = shell::FindAnimator(m_script->GetObject())) a->SetTrigger(trigger);
}

// Without an interpreter or an animator the answer is 1, the value of an animation played to its
// end, so a caller waiting for the end is not held up.
float GameMainScene::ScriptAnimTime(int layer) {
    if (!m_script) return 1;
    auto* a = shell::FindAnimator(m_script->GetObject());
    return a ? a->GetCurrentStateInfo(layer).normalizedTime : 1;
}

void GameMainScene::FireBg101Trigger(const std::string& trigger) {
    if (m_bg101Anim) m_bg101Anim->SetTrigger(trigger);
}

void GameMainScene::Register() {
    using G = GameMainScene;
    // The names are strings separate from the members, so renaming a member leaves them valid,
    // while changing a string breaks whatever refers to it. Lambdas stand in where a method is
    // overloaded or takes an enum or a bool instead of the int passed in.
    engine::Registry::Get()
        .Register<G>("GameMainScene")
        .Base("ParentScene")
        .Field("detailWindow", &G::m_detailWindow)
        .Field("itemList", &G::m_itemList)
        .Field("answer", &G::m_answer)
        .Field("memo", &G::m_memo)
        .Field("menu", &G::m_menu)
        .Field("leftButton", &G::m_leftButton)
        .Field("rightButton", &G::m_rightButton)
        .Field("backButton", &G::m_backButton)
        .Field("changeText", &G::m_changeText)
        .Field("script", &G::m_script)
        .Field("mainChara", &G::m_mainChara)
        .Field("chara2", &G::m_chara2)
        .Field("scriptBg", &G::m_scriptBg)
        .Field("scriptClearBg", &G::m_scriptClearBg)
        .Field("skipToggle", &G::m_skipToggle)
        .Field("quiz", &G::m_quiz)
        .Field("clickNgObject", &G::m_clickNgObject)
        .Field("infoText", &G::m_infoText)
        .Field("card", &G::m_card)
        .Field("cardNumText", &G::m_cardNumText)
        .Field("bg101Anim", &G::m_bg101Anim)
        .Field("scriptMaskBG", &G::m_scriptMaskBG)
        .Field("scriptMask", &G::m_scriptMask)
        .Field("hintButton", &G::m_hintButton)
        .Field("warpBG", &G::m_warpBG)
        .Field("warpButtonGroup", &G::m_warpButtonGroup)
        .Field("warpContent", &G::m_warpContent)
        .Field("warpScroll", &G::m_warpScroll)
        .State("m_phase", &G::m_phase)
        .State("m_cardNum", &G::m_cardNum)
        .State("m_saveGameData", &G::m_saveGameData)
        .State("m_saveMemoData", &G::m_saveMemoData)
        .State("m_clearEnd", &G::m_clearEnd)
        .State("m_scriptNo", &G::m_scriptNo)
        .State("m_memoSaveNo", &G::m_memoSaveNo)
        .State("m_infoNo", &G::m_infoNo)
        .Op("ChangeBG", &G::ChangeBG)
        .Op("StartScript", &G::StartScript)
        .Op("StartGameSave", &G::StartGameSave)
        .Op("StartMemoSave", &G::StartMemoSave)
        .Op("AddCardNum", &G::AddCardNum)
        .Op("SetItemList", [](G& g, int item) { g.SetItemList(G::ITEM_ID(item)); })
        .Op("ToTitle", &G::ToTitle)
        .Op(
            "AnswerStart", [](G& g, int) { g.AnswerStart(); }, false)
        .Op("OnLRButtonClick", [](G& g, int left) { g.OnLRButtonClick(left != 0); })
        .Op("OnBackButtonClick", &G::OnBackButtonClick)
        .Op("MenuButtonClick", &G::MenuButtonClick)
        .Op("MemoButtonClick", &G::MemoButtonClick)
        .Op("OnScriptSkip", &G::OnScriptSkip)
        .Op("OnClickHintButton", &G::OnClickHintButton)
        .Op("OnWarpButton", &G::OnWarpButton)
        .Op("OnWarpOffButton", &G::OnWarpOffButton)
        .Op("OnWarp", &G::OnWarp)
        .Op("CloseDetailWindow", &G::CloseDetailWindow);
}
