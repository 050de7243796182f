// GameMainScene: the controller of the game scene. It starts the scene on the stored view, rebuilds
// the inventory from the flags, loads the memo slots, plays the story scripts, saves on request
// (one file at a time) and leads back to the title. Rooms, inventory, detail window, memo pad,
// answer pages and menu reach the game through its public operations.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Assets.h"
#include "engine/Math.h"
#include "game/ItemListHost.h"
#include "game/RoomHost.h"
#include "script/GameSceneScript.h"
#include "script/ParentSceneScript.h"
#include "shell/Menu.h"
#include "shell/ParentScene.h"

namespace engine {
class Animator;
class Image;
class Object;
class Text;
}  // namespace engine

class Answer;
class DetailWindow;
class ItemList;
class Memo;
class QueScript;
class ScriptSkipToggle;
class QuizViews;
class WarpScroll;

class GameMainScene : public ParentScene,
                      public MenuAnswerHost,
                      public ScriptSceneHost,
                      public GameScriptHost,
                      public RoomHost {
public:
    enum GAME_PARENT_SCENE_PHASE : int {
        GAME_PARENT_SCENE_INIT_PHASE = 0,
        GAME_PARENT_SCENE_BI_WAIT_PHASE = 10,
        GAME_PARENT_SCENE_MEMO_LOAD_PHASE = 50,
        GAME_PARENT_SCENE_WAIT_PHASE = 100,
        GAME_PARENT_SCENE_END_ANIM_WAIT_PHASE = 200,
        GAME_PARENT_SCENE_ALL_END_ANIM_WAIT_PHASE = 250,
        GAME_PARENT_SCENE_END_BO_WAIT_PHASE = 300,
        GAME_PARENT_SCENE_RETRY_BO_WAIT_PHASE = 400,
        GAME_PARENT_SCENE_NEXT_BO_WAIT_PHASE = 500,
        GAME_PARENT_SCENE_SCRIPT_WAIT_PHASE = 600,
    };

    // The inventory items (one list for the whole game): possession is derived from flags at start,
    // never saved.
    using ITEM_ID = ItemListHost::ITEM_ID;

    static constexpr int MEMO_SLOTS = 10;
    static constexpr int CARD_MAX = 11;

    static void Register();
    GameMainScene();
    ~GameMainScene() override;

    void Start() override;
    void Update(float dt) override;

    // Requests from rooms and UI.
    void StartGameSave() override;
    void StartMemoSave();
    void ChangeBG(int no) override;
    void SetInfoText(int no, float maxTime) override;
    void StartScript(int no) override;
    void ClickNG(bool ng) override;
    void SetItemList(ITEM_ID itemId) override;
    void UnsetItemList(ITEM_ID itemId) override;
    ITEM_ID GetSelectItem() const override;
    bool StartDetailWindow(ITEM_ID itemId) override;
    int GetDetailWindowItemId() const;
    void CloseDetailWindow();
    bool IsDetailWindow() const;
    bool IsDetailWindowOpen() const;
    void AddCardNum() override;
    void ItemClick(engine::Vec2 pos);
    void StartWhiteOut(float t);
    void StartBlackOut(float t);
    void StartBWIn(float t);
    bool CheckBWOIEnd() const;
    void OnLRButtonClick(bool left);
    void OnBackButtonClick();
    void SetLeftButtonActive(bool active) override;
    void SetRightButtonActive(bool active) override;
    void SetBackButtonActive(bool active) override;

    // Button handlers.
    void MenuButtonClick();
    void MemoButtonClick();
    void OnScriptSkip();
    void OnClickHintButton();
    void OnWarpButton();
    void OnWarpOffButton();
    void OnWarp(int no);
    // The back key during play: closes the open panel (menu, memo pad, detail window, warp list),
    // else opens the menu.
    void OnBackKey() override;

    // Called by the menu and the interpreter.
    void ToTitle();
    void AnswerStart();
    void AnswerStart(int answerNo) override;  // MenuAnswerHost: the menu's answer entry
    int32_t ScriptSetCharaAlpha(std::span<const int32_t> arg, void* script);
    int32_t ScriptStartMask(std::span<const int32_t> arg, void* script);
    int32_t ScriptCheckMask(std::span<const int32_t> arg, void* script);
    int32_t ScriptMaskOFF(std::span<const int32_t> arg, void* script);
    int32_t ScriptBGAnim(std::span<const int32_t> arg, void* script);

    // Items held according to the flags, in the order they enter the inventory.
    static std::vector<int> InventoryFromFlags();
    // Cards found according to the flags (0..11).
    static int CardCountFromFlags();
    // The answer page that fits the progress (first unset flag of the page list).
    static int AnswerPageForProgress();
    // "ST_INFO_" and no as three digits (values above 999 as 999).
    static std::string InfoTextId(int no);
    // Memo slot file name: "memo" + n + ".bin".
    static std::string MemoFileName(int no);
    // Slot file bytes <-> slot pixels (3 bytes a pixel, alpha kept).
    static std::vector<uint8_t> EncodeMemo(const std::vector<uint32_t>& pixels);
    static bool DecodeMemo(const std::vector<uint8_t>& data, std::vector<uint32_t>& pixels);

    // Scene fields.
    DetailWindow* m_detailWindow = nullptr;
    ItemList* m_itemList = nullptr;
    Menu* m_menu = nullptr;
    engine::Object* m_leftButton = nullptr;
    engine::Object* m_rightButton = nullptr;
    engine::Object* m_backButton = nullptr;
    std::vector<engine::Text*> m_changeText;
    QueScript* m_script = nullptr;
    ScriptSkipToggle* m_skipToggle = nullptr;  // the script window's skip button
    bool m_skipToggleSeen = false;
    engine::Object* m_mainChara = nullptr;
    engine::Object* m_chara2 = nullptr;
    std::vector<engine::Object*> m_scriptBg;
    engine::Object* m_scriptClearBg = nullptr;
    Memo* m_memo = nullptr;
    QuizViews* m_quiz = nullptr;  // QuizData
    engine::Object* m_clickNgObject = nullptr;
    engine::Text* m_infoText = nullptr;
    engine::Object* m_card = nullptr;
    engine::Text* m_cardNumText = nullptr;
    engine::Animator* m_bg101Anim = nullptr;
    engine::Object* m_scriptMaskBG = nullptr;
    engine::Image* m_scriptMask = nullptr;
    Answer* m_answer = nullptr;
    engine::Object* m_hintButton = nullptr;
    engine::Object* m_warpBG = nullptr;
    std::vector<engine::Object*> m_warpButtonGroup;
    engine::Object* m_warpContent = nullptr;
    WarpScroll* m_warpScroll = nullptr;

    // State.
    int m_phase = GAME_PARENT_SCENE_INIT_PHASE;
    engine::Object* m_answerObject = nullptr;
    int m_cardNum = 0;
    bool m_saveGameData = false;
    bool m_saveMemoData = false;
    int m_scriptNo = -1;
    int m_memoSaveNo = 0;
    float m_infoTimer = 0;
    float m_infoMaxTime = 0;

    // ScriptSceneHost.
    void PlayScriptSe(int seNo) override;
    void FadeInBgm(int bgmNo) override;
    void FadeOutBgm() override;
    void PlayVoiceClip(const std::string& name) override;
    bool HasVoicePack() const override;
    bool VoiceOn() const override;
    int Language() const override;
    std::string LanguageName() const override;
    bool HasFlag(int flag) const override;
    void OpenYesNoDialog(const std::string& textId) override;
    int DialogAnswer() override;
    void OpenStorePage() override;
    bool IsGameScene() const override { return true; }

    // RoomHost: sounds.
    void PlaySe(int seNo) override;
    void PlayLoopSe(int seNo) override;
    void StopLoopSe() override;
    void PlaySeClip(const SoundClip& clip) override;

    // GameScriptHost.
    IScriptChara* MainChara() override;
    IScriptChara* Chara2() override;
    void ShowScriptMask(bool on) override;
    void FireScriptTrigger(const std::string& trigger) override;
    float ScriptAnimTime(int layer) override;
    void FireBg101Trigger(const std::string& trigger) override;

private:
    void SaveStep();
    void PhaseStep(float dt);
    void InitPhase();
    void ScriptEndAction();
    void SetScriptWindowIn(bool in);
    // The scripts' fast-forward (one copy, in the scene base's script part) and the skip button's
    // mark, kept together.
    bool ScriptSkip() const;
    void SetScriptSkip(bool on);
    void StartAnswerLoad();

    class SceneFade;
    class ItemHost;
    std::unique_ptr<SceneFade> m_fade;
    std::unique_ptr<ItemHost> m_itemHost;  // this scene as the inventory's and detail window's host
    std::unique_ptr<ParentSceneScript> m_parentScript;
    std::unique_ptr<GameSceneScript> m_gameScript;
    std::shared_ptr<engine::InstanceLoad> m_answerLoad;
    bool m_answerDone = false;  // the answer pages' load has ended (or there are none)
    int m_menuReturn = Menu::MENU_RETURN_NON;
    bool m_clearEnd = false;
    int m_infoNo = 0;  // the information text shown (0: none), for tests
};
