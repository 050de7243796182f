// The game scene over the real scene file, beside the root scene: start-up on the stored view,
// view changes by hotspot and by navigation, scripts 2 and 7, the way to the title and the
// order of deferred saves.
#include <algorithm>
#include <climits>

#include <SDL_keycode.h>

#include "../shell/ShellFixture.h"
#include "engine/anim/Animator.h"
#include "engine/text/Text.h"
#include "engine/ui/RawImage.h"
#include "game/GameMainScene.h"
#include "game/Memo.h"
#include "game/MemoSlot.h"
#include "game/QuizBG.h"
#include "game/QuizData.h"
#include "script/QueScript.h"
#include "shell/AdClassStandIn.h"
#include "shell/BOMatScript.h"
#include "shell/MainSceneClass.h"
#include "shell/Menu.h"
#include "shell/PurposeWindow.h"
#include "state/QueFile.h"

namespace {
using F = GlobalData::FLAG_ID;

// Drives the game scene through its own handlers. StartGame prepares the global save record, loads
// the main scene and changes to the game scene; the other helpers look up objects and wait for
// phases.
class GameSceneTest : public ShellFixture {
protected:
    // A save past script 1, so play starts without a script, on the given view.
    void StartGame(int view, bool skip = true) {
        // The record is global and is filled before loading, because the scene takes its first
        // view from it: StartGame(25) comes up on view 25.
        GlobalData::SetFlag(F::FLAG_ID_SCRIPT_001);
        GlobalData::SetBgNo(view);
        GlobalData::SetScriptSkipFlag(skip);
        ASSERT_TRUE(LoadMain());
        Frames(2);
        Find<MainSceneClass>("MainSceneCamera")->NextScene("GameMainScene");
        ASSERT_TRUE(Until([&] { return Game() && Game()->m_phase == GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE; }));
    }
    // Looked up again on each call, so the helpers still work after a test has replaced the
    // engine.
    GameMainScene* Game() { return Find<GameMainScene>("GameMainScene"); }
    QuizData* Quiz() { return Find<QuizData>("QuizData"); }
    bool Shown(int no) {
        char name[8];
        // Views are objects named by three digits, so 7 gives BG007. Call it only with numbers
        // that have an object; ShownCount goes through 1 to 70.
        std::snprintf(name, sizeof name, "BG%03d", no);
        return Obj(name)->ActiveSelf();
    }
    int ShownCount() {
        int n = 0;
        for (int i = 1; i <= 70; ++i) n += Shown(i) ? 1 : 0;
        return n;
    }
    bool PlayUntilIdle() {
        // A game that has not yet left the idle phase satisfies this at once, so the script must
        // have been started before the call.
        return Until([&] { return Game()->m_phase == GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE; });
    }
};

TEST_F(GameSceneTest, StartsOnTheStoredViewAloneWithItsButtons) {
    StartGame(25);
    EXPECT_EQ(Quiz()->GetBgNo(), 25);
    EXPECT_TRUE(Shown(25));
    EXPECT_EQ(ShownCount(), 1);
    // Starting on view 25 leaves the hint button hidden; only ChangeBG(25) shows it.
    EXPECT_FALSE(Obj("HintButton")->ActiveSelf());
    QuizBG* v = Quiz()->GetBG(25);
    EXPECT_EQ(Obj("BackButton")->ActiveSelf(), v->m_backBg > 0);
    EXPECT_EQ(Obj("LeftButton")->ActiveSelf(), v->m_leftBg > 0);
    Game()->ChangeBG(25);
    EXPECT_TRUE(Obj("HintButton")->ActiveSelf());
    Game()->ChangeBG(29);
    EXPECT_FALSE(Obj("HintButton")->ActiveSelf());
}

// Any number a save file held is the stored view (the record takes it as it is): one without a
// view shows none, offers no neighbours and overflows nothing; the warp list still leads in.
TEST_F(GameSceneTest, StoredViewsWithoutAViewShowNoneAndTheWarpListLeadsIn) {
    StartGame(INT_MIN);
    EXPECT_EQ(Quiz()->GetBgNo(), INT_MIN);
    EXPECT_EQ(ShownCount(), 0);
    for (const char* button : {"BackButton", "LeftButton", "RightButton"})
        EXPECT_FALSE(Obj(button)->ActiveSelf()) << button;
    // The handlers are called directly although their buttons are hidden, so they have to turn
    // down a missing neighbour by themselves.
    Game()->OnLRButtonClick(true);
    Game()->OnBackButtonClick();
    EXPECT_EQ(Quiz()->GetBgNo(), INT_MIN) << "no neighbours to go to";
    // Views run from 1 to 70: 0 and 71 lie just outside, the others are negative or far off. Each
    // number is stored even though nothing is shown for it.
    for (int no : {INT_MAX, INT_MIN + 1, -1, 0, 71}) {
        Game()->ChangeBG(no);
        EXPECT_EQ(ShownCount(), 0) << no;
        EXPECT_EQ(GlobalData::GetBgNo(), no);
    }
    Game()->OnWarpButton();
    EXPECT_TRUE(Obj("WarpBG")->ActiveSelf());
    Game()->OnWarp(1);
    EXPECT_TRUE(Shown(1));
    EXPECT_EQ(ShownCount(), 1);
    EXPECT_EQ(GlobalData::GetBgNo(), 1);
    EXPECT_EQ(Obj("BackButton")->ActiveSelf(), Quiz()->GetBG(1)->m_backBg > 0);
}

TEST_F(GameSceneTest, NavigationDoesNotStoreTheViewButAHotspotMoveDoes) {
    StartGame(2);
    Game()->OnLRButtonClick(false);  // view 2's right neighbour
    const int right = Quiz()->GetBG(2)->m_rightBg;
    // Quiz()->GetBgNo() is the view on screen and GlobalData::GetBgNo() the stored one. They part
    // here: the screen moves to the right neighbour while the record stays at 2.
    EXPECT_EQ(Quiz()->GetBgNo(), right);
    EXPECT_EQ(GlobalData::GetBgNo(), 2) << "navigation buttons leave the stored view";
    Game()->ChangeBG(4);
    EXPECT_EQ(GlobalData::GetBgNo(), 4);
    Game()->OnBackButtonClick();
    EXPECT_EQ(Quiz()->GetBgNo(), Quiz()->GetBG(4)->m_backBg);
    EXPECT_EQ(GlobalData::GetBgNo(), 4);
    // A view without a back neighbour: the button is hidden and the handler does nothing.
    Game()->ChangeBG(2);
    EXPECT_FALSE(Obj("BackButton")->ActiveSelf());
    Game()->OnBackButtonClick();
    EXPECT_EQ(Quiz()->GetBgNo(), 2);
}

TEST_F(GameSceneTest, ShowingTheSameViewAgainRunsItsStartDrawAgain) {
    StartGame(3);
    const int before = Quiz()->GetBG(3)->m_drawCount;
    Game()->ChangeBG(3);
    EXPECT_EQ(Quiz()->GetBG(3)->m_drawCount, before + 1);
}

TEST_F(GameSceneTest, View33PlaysScript2OnlyTheFirstTime) {
    StartGame(2);
    Game()->ChangeBG(33);
    // Checked without running a frame: ChangeBG itself starts the script.
    EXPECT_EQ(Game()->m_phase, GameMainScene::GAME_PARENT_SCENE_SCRIPT_WAIT_PHASE);
    EXPECT_EQ(Game()->m_scriptNo, 2);
    ASSERT_TRUE(PlayUntilIdle());
    EXPECT_TRUE(GlobalData::IsFlag(F::FLAG_ID_SCRIPT_002));
    Game()->ChangeBG(2);
    Game()->ChangeBG(33);
    EXPECT_EQ(Game()->m_phase, GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE);
    EXPECT_TRUE(Shown(33));
}

TEST_F(GameSceneTest, ToTitleIsRefusedWhileAScriptPlays) {
    StartGame(2, /*skip=*/false);
    Game()->ChangeBG(33);
    ASSERT_TRUE(Until([&] { return Game()->m_phase == 602; }));
    Game()->ToTitle();
    EXPECT_EQ(Game()->m_phase, 602);
    Game()->OnScriptSkip();
    ASSERT_TRUE(Until([&] { return Game()->m_phase == GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE; }, 20000));
    // The same call that was refused above now takes effect: the phase changes at once, and the
    // title scene is then waited for.
    Game()->ToTitle();
    EXPECT_EQ(Game()->m_phase, GameMainScene::GAME_PARENT_SCENE_END_BO_WAIT_PHASE);
    ASSERT_TRUE(Until([&] { return m_engine->GetWorld().FindScene("TitleScene") != nullptr; }));
}

TEST_F(GameSceneTest, FastForwardSilencesThePageTurnAndThePick) {
    StartGame(2, /*skip=*/false);
    AwaitClips();
    auto* main = Find<MainSceneClass>("MainSceneCamera");
    QueScript* script = Find<QueScript>("Script");
    ASSERT_TRUE(main && script && script->m_seFunc);
    const int32_t page[2] = {QueScript::TEXT_SKIP_SE, 0}, pick[2] = {QueScript::BUTTON_SELECT_SE, 1};
    // Normal speed comes first, since nothing here turns fast-forward off again.
    for (bool skip : {false, true}) {
        if (skip) Game()->OnScriptSkip();  // what the window's skip button does
        for (const int32_t* request : {page, pick}) {
            // A sound left from the previous request would still be reported by IsAllSePlay and
            // spoil the check for silence.
            ASSERT_TRUE(Until([&] { return !main->IsAllSePlay(); }));
            script->m_seFunc(std::span<const int32_t>(request, 2), nullptr);
            EXPECT_EQ(main->IsAllSePlay(), !skip)
                << (skip ? "fast-forward" : "normal speed") << ", request " << request[0];
        }
    }
}

TEST_F(GameSceneTest, TheEleventhCardPlaysScript7OnceTheDetailWindowIsClosed) {
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    GlobalData::SetFlag(F::FLAG_ID_SCRIPT_SP_001);
    // Ten card flags are set before start-up, so the scene begins with a count of 10; BG022 below
    // is the eleventh.
    for (F f : {F::FLAG_ID_BG011_ITEM, F::FLAG_ID_BG014_UP_ITEM2, F::FLAG_ID_BG017_UP_ITEM, F::FLAG_ID_BG031_LEFT_ITEM,
                F::FLAG_ID_BG034_ITEM, F::FLAG_ID_BG039_ITEM, F::FLAG_ID_BG045_ITEM, F::FLAG_ID_BG047_ITEM,
                F::FLAG_ID_BG057_ITEM, F::FLAG_ID_BG063_ITEM})
        GlobalData::SetFlag(f);
    StartGame(23);
    EXPECT_EQ(Game()->m_cardNum, 10);
    EXPECT_TRUE(Obj("Card")->ActiveSelf());
    Frames(5);
    EXPECT_EQ(Game()->m_phase, GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE) << "ten cards start nothing";
    GlobalData::SetFlag(F::FLAG_ID_BG022_ITEM);
    // The counter text changes in the call itself; the script starts in the next frame.
    Game()->AddCardNum();
    EXPECT_EQ(Obj("CardNumText")->GetComponent<engine::Text>()->GetText(), "11");
    Frames(1);
    EXPECT_EQ(Game()->m_scriptNo, 7);
    ASSERT_TRUE(PlayUntilIdle());
    EXPECT_TRUE(GlobalData::IsFlag(F::FLAG_ID_SCRIPT_SP_002));
    Frames(5);
    EXPECT_EQ(Game()->m_phase, GameMainScene::GAME_PARENT_SCENE_WAIT_PHASE) << "script 7 plays once";
}

TEST_F(GameSceneTest, SaveGoesFirstThenTheTenSlotsOnePerFinishedWrite) {
    StartGame(2);
    ASSERT_TRUE(Until([&] { return !Game()->m_file || Game()->m_file->IsEnd(); }));
    // The memo save is requested first, yet save.bin is written first: the order of requests does
    // not decide.
    Game()->StartMemoSave();
    Game()->StartGameSave();
    Game()->StartGameSave();
    Frames(1);
    EXPECT_FALSE(Game()->m_saveGameData) << "many requests, one save";
    EXPECT_TRUE(Game()->m_saveMemoData);
    EXPECT_EQ(Game()->m_memoSaveNo, 0) << "save.bin goes before the first slot";
    int last = 0;
    ASSERT_TRUE(Until([&] {
        // These checks run at each poll of Until: from slot 3 the number may stay at 3 or go to 4,
        // but not back or on to 5.
        EXPECT_GE(Game()->m_memoSaveNo, last);
        EXPECT_LE(Game()->m_memoSaveNo, last + 1) << "one slot per frame at most";
        last = Game()->m_memoSaveNo;
        // The memo flag alone is not enough, because the last write may still be going on when it
        // clears.
        return !Game()->m_saveMemoData && Game()->m_file->IsEnd();
    }));
    EXPECT_EQ(DataSize("save.bin"), 37u);
    for (int i = 0; i < 10; ++i) EXPECT_NE(DataSize(GameMainScene::MemoFileName(i)), uintmax_t(-1)) << i;
}

// A slot file is read only up to its exact length: a longer one is no slot and leaves the page.
TEST_F(GameSceneTest, MemoSlotsLoadOnlyAtTheirExactLength) {
    const size_t bytes = 480 * 600 * 3;  // the memo page's canvas
    // Both files are written before StartGame because the slots are read during start-up. Three
    // bytes per pixel make 864000, and memo1.bin is one byte longer.
    WriteData("memo0.bin", std::vector<uint8_t>(bytes, 0x11));
    WriteData("memo1.bin", std::vector<uint8_t>(bytes + 1, 0x22));
    StartGame(2);
    Memo* memo = Find<Memo>("Memo");
    ASSERT_TRUE(memo);
    ASSERT_EQ(memo::SlotBytes(memo->GetBuffer(0)), bytes);
    // Takes the lowest byte of the slot's first pixel, which is red. The file is filled with one
    // value, so a loaded slot 0 gives 0x11.
    auto red = [&](int slot) { return memo->GetBuffer(slot).front() & 0xFF; };
    EXPECT_EQ(red(0), 0x11u);
    EXPECT_NE(red(1), 0x22u);
}

TEST(GameTables, InventoryRebuildOrderAndAirParts) {
    struct Case {
        std::vector<F> flags;
        std::vector<int> items;
    };
    // Items follow from flags. BG018_RIGHT and BG017_LEFT give 5 and 6, AIR_PARTS_COMP replaces
    // both by 7, and BG004_SET takes 7 away again. In {8, 1, 18} the order is not numeric, and
    // comparing vectors checks it.
    const Case cases[] = {
        {{}, {}},
        {{F::FLAG_ID_BG018_RIGHT_ITEM, F::FLAG_ID_BG017_LEFT_ITEM}, {5, 6}},
        {{F::FLAG_ID_BG018_RIGHT_ITEM, F::FLAG_ID_BG017_LEFT_ITEM, F::FLAG_ID_AIR_PARTS_COMP}, {7}},
        {{F::FLAG_ID_AIR_PARTS_COMP, F::FLAG_ID_BG004_SET_ITEM}, {}},
        {{F::FLAG_ID_BG028_ITEM, F::FLAG_ID_BG014_UP_ITEM, F::FLAG_ID_BG018_LEFT_ITEM}, {8, 1, 18}},
        {{F::FLAG_ID_BG026_ITEM, F::FLAG_ID_BG048_SET_ITEM}, {17}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        // Flags live in the global record, so without a new one the flags of one case would carry
        // over into the next.
        GlobalData::SetSaveData(SaveData{});
        for (F f : cases[i].flags) GlobalData::SetFlag(f);
        EXPECT_EQ(GameMainScene::InventoryFromFlags(), cases[i].items) << "case " << i;
    }
}

TEST(GameTables, InfoTextIdAndMemoSlotBytes) {
    EXPECT_EQ(GameMainScene::InfoTextId(7), "ST_INFO_007");
    EXPECT_EQ(GameMainScene::InfoTextId(1234), "ST_INFO_999");
    // Slot pixels are packed red, green, blue, alpha bytes (the memo pad's canvas layout).
    auto pack = [](uint8_t r, uint8_t g, uint8_t b, uint8_t a) { return engine::RawImage::Pack(r, g, b, a); };
    std::vector<uint32_t> px(4, pack(0, 0, 0, 64));
    // Four pixels of three bytes need 12. With 11 nothing is decoded and the pixels stay as they
    // were; 13 is accepted here, while the exact length is demanded when slots load.
    std::vector<uint8_t> exact(12, 255), shorter(11, 255), longer(13, 255);
    EXPECT_FALSE(GameMainScene::DecodeMemo(shorter, px));
    EXPECT_EQ(px[0], pack(0, 0, 0, 64));
    EXPECT_TRUE(GameMainScene::DecodeMemo(longer, px));
    EXPECT_TRUE(GameMainScene::DecodeMemo(exact, px));
    EXPECT_EQ(px[3], pack(255, 255, 255, 64)) << "alpha is not stored";
    px[0] = pack(127, 255, 0, 255);
    auto bytes = GameMainScene::EncodeMemo(px);
    ASSERT_EQ(bytes.size(), 12u);
    EXPECT_EQ(bytes[0], 127);
}
// Counts interstitial requests; every ad ends at once.
class CountingAds : public AdPort {
public:
    // Static, because the factory makes the object and the test has no pointer to it. The count
    // also outlives the engine, so the test sets it to 0 first.
    static inline int inters = 0;
    void AdInit(const std::string&, const std::vector<std::optional<ADStringIDClass>>&, QueHttp*,
                AdNetwork4Listener*) override {}
    void Update(float) override {}
    void BannerStart() override {}
    void TopBannerStart() override {}
    void BannerStop() override {}
    void StartReward() override {}
    void StartInter() override { ++inters; }
    bool IsStopReward() const override { return true; }
    bool IsStopInter() const override { return true; }
    bool IsSuccessAd() const override { return false; }
    bool IsErrorAd() const override { return true; }
};

TEST_F(GameSceneTest, TheEndingClearsTheGameAndShowsAnInterstitialOnlyTheFirstTime) {
    SetAdFactory([] { return std::make_unique<CountingAds>(); });
    CountingAds::inters = 0;
    for (int round = 0; round < 2; ++round) {
        StartGame(51);
        Game()->StartScript(5);
        ASSERT_TRUE(Until([&] { return m_engine->GetWorld().FindScene("TitleScene") != nullptr; }, 20000)) << round;
        EXPECT_TRUE(GlobalData::IsFlag(F::FLAG_ID_CLEAR)) << round;
        // The first ending sets FLAG_ID_CLEAR. The record outlives the engine, so round 1 starts
        // with the flag set and the count stays at 1.
        EXPECT_EQ(CountingAds::inters, 1) << "round " << round;  // the second ending shows none
        // A new run of the game on the same save record.
        m_engine.reset();
        // The old engine goes first, then the static state of CameraAwake is reset, and only then
        // is the new engine built. GlobalData is not reset here, which carries the clear flag
        // over.
        CameraAwake::Reset();
        engine::EngineOptions o;
        o.headless = true;
        o.render = false;
        m_engine = std::make_unique<engine::Engine>(o);
    }
    // The factory is a global setting: left in place, it would hand CountingAds to later tests.
    SetAdFactory(nullptr);
}

// The back key (Escape) in each state of play: it closes what is open on top, does nothing
// while a fade covers the screen, a view's action runs or a story plays, and otherwise opens the
// menu.
TEST_F(GameSceneTest, EscapeClosesWhatIsOpenElseOpensTheMenu) {
    StartGame(3);
    bool press = false;
    m_engine->AddInputHook([&](engine::Engine& e) {
        // press is cleared after one use, so each escape() sends a single key-down.
        if (press) e.GetInput().Key(SDLK_ESCAPE, true);
        press = false;
    });
    auto escape = [&] {
        press = true;
        Frames(1);
    };
    auto menuShown = [&] { return Obj("MenuBg")->ActiveSelf(); };
    // The Start flag changes as soon as the pad is told to open or close, while the state name
    // follows the animation. The waits on MemoOpen and MemoClosed let each movement finish.
    auto memoShown = [&] { return Find<engine::Animator>("Memo")->GetBool("Start"); };
    GameMainScene* g = Game();

    escape();
    EXPECT_TRUE(menuShown()) << "in play, the menu opens";
    escape();
    EXPECT_FALSE(menuShown()) << "the open menu closes";

    g->MemoButtonClick();
    ASSERT_TRUE(Until(
        [&] { return Obj("Memo")->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name == "MemoOpen"; }));
    escape();
    EXPECT_FALSE(memoShown()) << "the memo pad closes";
    EXPECT_FALSE(menuShown());
    ASSERT_TRUE(Until(
        [&] { return Obj("Memo")->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).name == "MemoClosed"; }));

    ASSERT_TRUE(g->StartDetailWindow(GameMainScene::ITEM_ID(1)));
    ASSERT_TRUE(Until([&] { return g->IsDetailWindow(); }));
    escape();
    EXPECT_FALSE(g->IsDetailWindow()) << "the detail window closes";
    ASSERT_TRUE(Until([&] { return !g->IsDetailWindowOpen(); }));
    EXPECT_FALSE(menuShown());

    g->OnWarpButton();
    ASSERT_TRUE(Obj("WarpBG")->ActiveSelf());
    escape();
    EXPECT_FALSE(Obj("WarpBG")->ActiveSelf()) << "the warp list closes";
    EXPECT_FALSE(menuShown());

    g->StartYNWindow("?");
    auto* dialog = Find<PurposeWindow>("PurposeWindow");
    ASSERT_TRUE(Until([&] { return dialog->m_status == PurposeWindow::PURPOSE_STATUS_BUTTON_WAIT; }));
    escape();
    // GetWindowSelectButton() is negative until an answer is in, so the wait ends with the choice;
    // 1 is no.
    ASSERT_TRUE(Until([&] { return g->GetWindowSelectButton() >= 0; }));
    EXPECT_EQ(g->GetWindowSelectButton(), 1) << "a question is answered no";
    EXPECT_FALSE(menuShown());

    g->ClickNG(true);
    escape();
    EXPECT_FALSE(menuShown()) << "a view's action is running";
    // Undone before the next check, or the menu would stay shut for this reason and not because of
    // the fade.
    g->ClickNG(false);

    g->StartBlackOut(0.5f);
    escape();
    EXPECT_FALSE(menuShown()) << "the fade layer covers the screen";
    g->StartBWIn(0);
    ASSERT_TRUE(Until([&] { return !Find<BOMatScript>("BOMat")->SwallowsInput(); }));

    g->StartScript(2);
    ASSERT_TRUE(Until([&] { return g->m_phase == 602; }));
    escape();
    EXPECT_FALSE(menuShown()) << "a story plays";

    ASSERT_TRUE(PlayUntilIdle());
    // The same key opens the menu again, which shows that the refusals above came from the game's
    // state and not from lost input.
    escape();
    EXPECT_TRUE(menuShown()) << "back in play";
}

}  // namespace
