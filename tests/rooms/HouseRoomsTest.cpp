// The rooms beyond the study (38 to 70): the TV, the chessboard and its drawers, the kitchen, the
// storeroom's locks, the entrance hall's keyholes and cabinet, the bathroom's sequences and tub,
// the computer's staged lock and the digit locks.
#include "RoomsFixture.h"
#include "engine/text/Text.h"
#include "game/rooms/BG040.h"
#include "game/rooms/DialLock.h"

namespace {

// Plays the rooms as a player would: Start enters a view with given flags, Tap presses a hotspot,
// Select takes an item in hand and Go changes the view, while a RecordingHost notes the sounds,
// items, cards and scripts that follow. Progress lives in GlobalData's flags, which many views
// read on entry, so tests often set a flag and then Go to the view again. Dials and pressed
// sequences live in the views themselves and outlast a change of view. Tests that loop over cases
// therefore reset the save data, the host and the view before each one.
class HouseRooms : public RoomsFixture {};

TEST_F(HouseRooms, View38StepsThroughItsChannelsWithTheRemoteOnly) {
    // Taps the given number of times and notes the visible channel after each tap, with 0 for a
    // dark screen.
    auto channelsShown = [&](int taps) {
        std::vector<int> seen;
        for (int i = 0; i < taps; ++i) {
            Tap(-1);
            int on = 0;
            for (int k = 1; k <= 5; ++k)
                if (Visible(38, "Channel" + std::to_string(k))) on = k;
            seen.push_back(on);
        }
        return seen;
    };
    Start(38);
    Tap(-1);
    EXPECT_TRUE(m_host.sounds.empty()) << "without the remote nothing happens";
    Select(I::ITEM_ID_REMOCON);
    EXPECT_EQ(channelsShown(6), (std::vector<int>{1, 2, 3, 4, 0, 1}));
    // One sound for each of the six taps, the one that darkens the screen included; the earlier
    // tap without the remote added none.
    EXPECT_EQ(m_host.sounds, std::vector<int>(6, GLOBAL_SE_TV_NO));
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    // The screen was left on channel 1, yet the next tap shows 1 again, so entering the view
    // starts from a dark screen. With the clear flag a fifth channel comes before the dark one.
    Go(38);
    EXPECT_EQ(channelsShown(6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
}

TEST_F(HouseRooms, ChessboardLiftsMovesAndLocksOut) {
    Start(40);
    auto* board = ViewAs<BG040>(40);
    Tap(0);
    EXPECT_TRUE(m_host.sounds.empty()) << "an empty cell without a piece selected does nothing";
    Tap(14);
    EXPECT_TRUE(m_host.sounds.empty()) << "the fixed piece never moves";
    Select(I::ITEM_ID_WHITE_HORSE);
    Tap(0);
    // Cells are numbered row by row, four to a row: cell 0 is [0][0], cell 9 is [2][1] and cell 11
    // is [2][3].
    EXPECT_EQ(board->m_num[0][0], BG040::WHITE_HORSE);
    EXPECT_TRUE(Visible(40, "Pos/Cell0/WhiteHorse"));
    Tap(11);  // the horse moves: its old cell is empty again
    EXPECT_EQ(board->m_num[0][0], BG040::EMPTY);
    EXPECT_EQ(board->m_num[2][3], BG040::WHITE_HORSE);
    // With nothing selected, a tap on a movable piece lifts it instead of placing one.
    m_host.selected = I::ITEM_ID_NON;
    ClearSounds();
    Tap(11);  // lifted off the board
    EXPECT_EQ(board->m_num[2][3], BG040::EMPTY);
    EXPECT_FALSE(Visible(40, "Pos/Cell11/WhiteHorse"));
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_OK_NO}));
    // Both white pieces on their cells: the clear sound, then the OK sound, and the pieces are used.
    Select(I::ITEM_ID_WHITE_HORSE);
    Tap(11);
    Select(I::ITEM_ID_WHITE_TOWER);
    // Cleared after the horse is placed, so the list below holds only what the tower's tap plays.
    ClearSounds();
    // The horse on cell 11 and the tower on cell 5 complete the white pieces.
    Tap(5);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_CLEAR_NO, GLOBAL_SE_OK_NO}));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG040_WHITE_CLEAR));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_WHITE_HORSE));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_WHITE_TOWER));
    // The board leads on to the drawers by itself after a short wait; no tap is needed.
    Wait(1.0f);
    EXPECT_EQ(Shown(), 41);
    ASSERT_TRUE(Settled(41));
    EXPECT_TRUE(Visible(41, "Right")) << "the right drawer opened with key 2";
    // Back on the board the white pieces stand fixed; the black tower on (2, 1) closes the board.
    Go(40);
    ClearSounds();
    Tap(11);
    EXPECT_TRUE(m_host.sounds.empty());
    Select(I::ITEM_ID_BLACK_TOWER);
    Tap(9);
    EXPECT_TRUE(Flag(F::FLAG_ID_BG040_BLACK_CLEAR));
    Wait(1.0f);
    // Closing the board leads away from it, so it has to be entered again to test its taps.
    Go(40);
    ClearSounds();
    Tap(0);
    Tap(9);
    EXPECT_TRUE(m_host.sounds.empty()) << "the board refuses every tap once the black tower is home";
}

TEST_F(HouseRooms, BlackFirstClosesTheBoardBeforeTheWhitePieces) {
    Start(40);
    Select(I::ITEM_ID_BLACK_TOWER);
    Tap(9);
    EXPECT_TRUE(Flag(F::FLAG_ID_BG040_BLACK_CLEAR));
    EXPECT_FALSE(Flag(F::FLAG_ID_BG040_WHITE_CLEAR));
    Wait(1.0f);
    Go(40);
    Select(I::ITEM_ID_WHITE_HORSE);
    Tap(11);
    // Cell 11 accepts the horse on an open board; here it stays empty, because the black tower
    // alone closes the board for every piece, even with the white ones still missing.
    EXPECT_EQ(ViewAs<BG040>(40)->m_num[2][3], BG040::EMPTY);
}

TEST_F(HouseRooms, View41DrawersDoNothingWhileLocked) {
    Start(41);
    Tap(1);
    Tap(2);
    EXPECT_EQ(Shown(), 41);
    EXPECT_TRUE(m_host.sounds.empty());
    // After its key was taken and the drawer closed, the left drawer does nothing either.
    GlobalData::SetFlag(F::FLAG_ID_BG040_BLACK_CLEAR);
    GlobalData::SetFlag(F::FLAG_ID_BG040_BLACK_OPEN);
    Go(41);
    // The first tap opens the drawer, the second takes key 4 and the third closes it; the tap
    // after ClearSounds is the one under test.
    Tap(1);
    Tap(1);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_KEY4));
    Tap(1);
    ClearSounds();
    Tap(1);
    EXPECT_TRUE(m_host.sounds.empty());
    EXPECT_FALSE(Visible(41, "Left"));
}

TEST_F(HouseRooms, SequenceLocksCountOnlyTheLastFivePresses) {
    // Only the tail of the presses counts: 1, 1, 2, 1, 1, 2, 2 opens view 69 because its last five
    // are 2, 1, 1, 2, 2. View 61 takes 2, 1, 1, 2, 1 once the computer is unlocked, and after the
    // clear 2, 2, 1, 2, 2 with a flag of its own. The last row shows that the old sequence no
    // longer works then, even with the computer unlocked.
    struct Case {
        int view;
        std::vector<int> presses;
        std::initializer_list<F> flags;
        bool opens;
        F clearFlag;
    } cases[] = {
        {69, {1, 1, 2, 1, 1, 2, 2}, {}, true, F::FLAG_ID_BG069_CLEAR},
        {69, {2, 1, 1, 2, 1}, {}, false, F::FLAG_ID_BG069_CLEAR},
        {61, {2, 1, 1, 2, 1}, {}, false, F::FLAG_ID_BG061_CLEAR},  // the computer is not unlocked yet
        {61, {0, 2, 1, 1, 2, 1}, {F::FLAG_ID_BG067_CLEAR}, true, F::FLAG_ID_BG061_CLEAR},
        {61, {2, 2, 1, 2, 2}, {F::FLAG_ID_CLEAR}, true, F::FLAG_ID_BG061_CLEAR2},
        {61, {2, 1, 1, 2, 1}, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG067_CLEAR}, false, F::FLAG_ID_BG061_CLEAR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + ", " + std::to_string(c.presses.size()) + " presses");
        GlobalData::SetSaveData(SaveData{});
        m_host = RecordingHost{};
        // A new host has lost its link to the quiz, so it is connected again before the view
        // starts.
        m_host.quiz = m_quiz;
        // The view object is the same in every case, and presses left from the last one would
        // count among the five.
        View(c.view)->NumberReset();
        Start(c.view, c.flags);
        for (int p : c.presses) Tap(p);
        EXPECT_EQ(m_host.sounds.front(), GLOBAL_SE_BUTTON_CLICK_NO);
        // The clear sound is already there after the last press, while the flag and the next view
        // are checked only after the wait.
        EXPECT_EQ(m_host.Heard(GLOBAL_SE_CLEAR_NO), c.opens);
        Wait(1.0f);
        EXPECT_EQ(Flag(c.clearFlag), c.opens);
        // An opened lock leads on by itself, view 61 to 63 and view 69 to 44; a refused sequence
        // stays where it is.
        EXPECT_EQ(Shown(), c.opens ? (c.view == 61 ? 63 : 44) : c.view);
    }
}

TEST_F(HouseRooms, View57OpensOnlyOnceMoreThanHalfASecondHasPassed) {
    Start(57, {F::FLAG_ID_BG056_SET_ITEM});
    auto* dish = ViewAs<DialLock>(25);
    Go(25);
    // Turns a dial away from 0, so that the zeros expected after the opening prove a reset.
    Tap(0);
    // Entering again starts the wait afresh, so the frames are counted from here.
    Go(57);
    Frames(30);  // exactly 0.5 s after the frame that started the wait
    EXPECT_FALSE(Flag(F::FLAG_ID_BG056_OPEN));
    Frames(1);
    EXPECT_TRUE(Flag(F::FLAG_ID_BG056_OPEN));
    EXPECT_TRUE(Visible(57, "OpenDoor"));
    EXPECT_EQ(m_host.script, 4);
    EXPECT_EQ(dish->m_num, (std::vector<int>{0, 0, 0, 0}));
    // Inside the door: the slip and the tool case; after the clear, the remote's slot gives a card.
    Tap(3);
    EXPECT_EQ(Shown(), 55);
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    GlobalData::SetFlag(F::FLAG_ID_BG031_RIGHT_ITEM2);
    m_host.SetItemList(I::ITEM_ID_REMOCON);
    Go(57);
    // The first tap shows the item in the slot and the second takes it, which counts as one card;
    // after both the remote is gone.
    Tap(1);
    EXPECT_TRUE(Visible(57, "OpenDoor/Item"));
    Tap(1);
    EXPECT_TRUE(Flag(F::FLAG_ID_BG057_ITEM));
    EXPECT_EQ(m_host.cards, 1);
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_REMOCON));
}

TEST_F(HouseRooms, View67OpensInStagesAndResetsThePanel) {
    Start(67);
    EXPECT_TRUE(Visible(67, "First"));
    EXPECT_FALSE(Visible(67, "Second"));
    GlobalData::SetFlag(F::FLAG_ID_BG018_SET_ITEM);
    // Leaves the view so that the new flag is read on the next entry, and the press here puts a
    // number on view 61's panel for the reset checked at the end.
    Go(61);
    Tap(2);
    Go(67);
    EXPECT_TRUE(Visible(67, "Second"));
    // N, M, M, W before the remote is found: nothing.
    for (auto [pos, taps] : {std::pair{0, 4}, {1, 3}, {2, 3}, {3, 6}}) TapTimes(pos, taps);
    // The letters are right, but without the remote's flag and item the lock does not react.
    EXPECT_FALSE(m_host.Heard(GLOBAL_SE_CLEAR_NO));
    EXPECT_EQ(Part(67, "Second/Hotspot3/Label")->GetComponent<engine::Text>()->GetText(), "W");
    GlobalData::SetFlag(F::FLAG_ID_BG031_RIGHT_ITEM);
    m_host.SetItemList(I::ITEM_ID_REMOCON);
    // The lock is checked on a tap, so finding the remote does not open it by itself. Seven taps
    // take dial 3 through its seven letters and back to W.
    TapTimes(3, 7);  // round once more to W
    EXPECT_EQ(m_host.sounds.end()[-2], GLOBAL_SE_CLEAR_NO);
    EXPECT_EQ(m_host.sounds.back(), GLOBAL_SE_CURSOR_NO) << "the cursor sound follows the clear sound";
    Tap(0);  // ignored while it opens
    EXPECT_EQ(Part(67, "Second/Hotspot0/Label")->GetComponent<engine::Text>()->GetText(), "N");
    // The flag, the third panel and the loss of the remote come only when the opening has
    // finished.
    ASSERT_TRUE(Settled(67));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG067_CLEAR));
    EXPECT_TRUE(Visible(67, "Third"));
    EXPECT_FALSE(Visible(67, "Second"));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_REMOCON));
    EXPECT_EQ(ViewAs<DialLock>(61)->m_num, (std::vector<int>(5, 0)));
}

TEST_F(HouseRooms, DigitLocksOpenOneSecondAfterTheirCode) {
    struct Case {
        int view;
        // Each dial starts from its reset position and the taps count up from there; one not
        // listed stays where it is, like position 2 in the row for view 68. View 66 appears twice,
        // since after the clear it takes another code and sets another flag.
        std::vector<std::pair<int, int>> taps;  // position, times
        std::initializer_list<F> flags;
        F clearFlag;
        int target;
    } cases[] = {
        {54, {{0, 4}, {1, 5}, {2, 6}, {3, 3}}, {}, F::FLAG_ID_BG054_CLEAR, 55},
        {65, {{0, 4}, {1, 2}, {2, 5}}, {F::FLAG_ID_BG006_SET_ITEM}, F::FLAG_ID_BG065_CLEAR, 14},
        {68, {{0, 2}, {1, 3}, {3, 1}}, {F::FLAG_ID_BG060_SWITCH_ON}, F::FLAG_ID_BG068_CLEAR, 44},
        {66, {{0, 1}, {1, 3}, {2, 5}, {3, 3}}, {}, F::FLAG_ID_BG066_CLEAR, 14},
        {66, {{1, 4}, {3, 6}}, {F::FLAG_ID_CLEAR}, F::FLAG_ID_BG066_CLEAR2, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view));
        GlobalData::SetSaveData(SaveData{});
        m_host = RecordingHost{};
        m_host.quiz = m_quiz;
        View(c.view)->NumberReset();
        Start(c.view, c.flags);
        for (auto [pos, times] : c.taps) TapTimes(pos, times);
        EXPECT_TRUE(m_host.Heard(GLOBAL_SE_CLEAR_NO));
        // 59 frames and then one more make 60, which is one second at the fixture's frame rate;
        // the view must change on the last of them.
        Frames(59);
        EXPECT_EQ(Shown(), c.view) << "not at once";
        Frames(1);
        EXPECT_EQ(Shown(), c.target);
        EXPECT_TRUE(Flag(c.clearFlag));
    }
}

TEST_F(HouseRooms, View66ShowsLettersAfterTheClearAndTheDigitCodeDoesNotOpenIt) {
    Start(66, {F::FLAG_ID_CLEAR});
    EXPECT_EQ(Part(66, "Hotspot0/Label")->GetComponent<engine::Text>()->GetText(), "A");
    // The very taps that open view 66 in the digit test; here the clear flag has switched the lock
    // to its other code.
    for (auto [pos, times] : {std::pair{0, 1}, {1, 3}, {2, 5}, {3, 3}}) TapTimes(pos, times);
    EXPECT_FALSE(m_host.Heard(GLOBAL_SE_CLEAR_NO));
    EXPECT_EQ(Part(66, "Hotspot2/Label")->GetComponent<engine::Text>()->GetText(), "X");
    // Dial 0 already stands one tap on, at B, so eight more make nine and end on B again.
    TapTimes(0, 8);  // letters wrap at eight
    EXPECT_EQ(Part(66, "Hotspot0/Label")->GetComponent<engine::Text>()->GetText(), "B");
}

TEST_F(HouseRooms, TheSinkRunsOnlyWithTheValveFixedAndWashesThePlate) {
    Start(48);
    Tap(0);
    // With the valve not yet fixed, the tap only makes its own sound and brings up a message; no
    // water loop starts.
    EXPECT_EQ(m_host.info, 102);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_JAGUCHI_NO}));
    EXPECT_TRUE(m_host.loops.empty());
    GlobalData::SetFlag(F::FLAG_ID_BG049_SET_ITEM);
    Go(48);
    Tap(0);
    EXPECT_TRUE(Visible(48, "Water"));
    EXPECT_EQ(m_host.loops, (std::vector<int>{GLOBAL_SE_WATER_NO}));
    // Changing views may already have stopped loops, so the count is compared with its value just
    // before the tap.
    const int stops = m_host.loopStops;
    Tap(0);
    EXPECT_EQ(m_host.loopStops, stops + 1);
    EXPECT_FALSE(Visible(48, "Water"));
    Tap(0);
    Go(27);
    // Turns a dial in view 27, so that washing the plate has something to reset.
    Tap(2);
    Go(48);  // leaving stops the water: it is off again on entry
    EXPECT_FALSE(Visible(48, "Water"));
    // The water has to be running before the plate is held under it.
    Tap(0);
    Select(I::ITEM_ID_DISH1);
    Tap(0);
    // The exchange of dirty plate for clean one takes a while, so the items are read only after
    // the view has settled.
    ASSERT_TRUE(Settled(48));
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_DISH2));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_DISH1));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG048_SET_ITEM));
    EXPECT_EQ(ViewAs<DialLock>(27)->m_num, (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(HouseRooms, KeyLocksMoveOnAndTheDoorsBehindThemOpen) {
    struct Case {
        int lock;
        I key;
        int door;
        F openFlag;
        // Only view 52 stays silent on the tap itself; its key sound still follows a frame later
        // like the others'.
        bool ownSound;  // the tap with the key plays the OK sound
    } cases[] = {
        {52, I::ITEM_ID_KEY4, 51, F::FLAG_ID_BG052_OPEN, false},
        {56, I::ITEM_ID_KEY3, 57, F::FLAG_ID_BG056_OPEN, true},
        {58, I::ITEM_ID_KEY2, 64, F::FLAG_ID_BG058_OPEN, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.lock));
        GlobalData::SetSaveData(SaveData{});
        m_host = RecordingHost{};
        m_host.quiz = m_quiz;
        Start(c.lock);
        // A tap without the key comes first: it gives the locked sound and message 100, and the
        // lock must still take the key afterwards.
        Tap(-1);
        EXPECT_EQ(m_host.info, 100);
        EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_DOOR_NG_NO}));
        ClearSounds();
        Select(c.key);
        Tap(-1);
        EXPECT_EQ(m_host.sounds, c.ownSound ? std::vector<int>{GLOBAL_SE_OK_NO} : std::vector<int>{});
        Frames(1);  // the tap's own frame
        EXPECT_FALSE(m_host.Heard(GLOBAL_SE_KEY_NO));
        Frames(1);
        EXPECT_EQ(m_host.sounds.back(), GLOBAL_SE_KEY_NO) << "the key sound follows in the next frame";
        // The lock moves on to its door view without another tap, and by the time that has settled
        // the key is used up.
        ASSERT_TRUE(Settled(c.door));
        EXPECT_TRUE(Flag(c.openFlag));
        EXPECT_FALSE(m_host.Holds(c.key));
    }
}

TEST_F(HouseRooms, TheFrontDoorLeadsToTheEnding) {
    // With both flags set the door already stands open on entry, so the key steps can be left out.
    Start(51, {F::FLAG_ID_BG052_SET_ITEM, F::FLAG_ID_BG052_OPEN});
    EXPECT_TRUE(Visible(51, "OpenDoor"));
    Door();
    EXPECT_TRUE(m_host.blocked);
    // The ending's script starts some time after the tap, and input stays blocked throughout.
    ASSERT_TRUE(Until([&] { return m_host.script == 5; }));
    EXPECT_TRUE(m_host.blocked) << "the ending leads back to the title";
}

TEST_F(HouseRooms, TheTubFillsThenDrainsAfterTheClearAndHidesACard) {
    Start(63, {F::FLAG_ID_BG061_CLEAR});
    // The tub fills without a tap, since its lock is already solved; the flag marks the end of the
    // filling.
    ASSERT_TRUE(Until([&] { return Flag(F::FLAG_ID_BG061_OPEN); }));
    EXPECT_TRUE(m_host.Heard(GLOBAL_SE_BATH_NO));
    Tap(1);
    EXPECT_EQ(Shown(), 62);
    Tap(-1);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_KEY3));
    Go(62);
    EXPECT_TRUE(Visible(62, "Item"));
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    // The drain needs the second sequence's flag as well as the clear, and runs by itself like the
    // filling.
    GlobalData::SetFlag(F::FLAG_ID_BG061_CLEAR2);
    Go(63);
    ASSERT_TRUE(Until([&] { return Flag(F::FLAG_ID_BG061_OPEN2); }));
    Go(63);
    EXPECT_FALSE(Visible(63, "Water"));
    EXPECT_TRUE(Visible(63, "Item"));
    // The hotspot that led to view 62 while the tub was full now takes the card from the drained
    // tub.
    Tap(1);
    EXPECT_EQ(m_host.cards, 1);
    EXPECT_FALSE(Visible(63, "Item"));
}

TEST_F(HouseRooms, TheSwitchLightsTheHouseOnceAndResetsTheStoreroomDials) {
    Start(68);
    // Puts a number on a storeroom dial, so that the zeros below prove the reset.
    Tap(0);
    Go(59);
    Tap(-1);
    Tap(-1);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_CURSOR_NO, GLOBAL_SE_SWITCH_NO}));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG060_SWITCH_ON));
    EXPECT_EQ(ViewAs<DialLock>(68)->m_num, (std::vector<int>{0, 0, 0, 0}));
    // One flag lights all five views, and each is entered anew before its light is checked.
    for (int lamp : {13, 14, 31, 37, 60}) {
        Go(lamp);
        EXPECT_TRUE(Visible(lamp, "Light")) << "view " << lamp;
    }
}

TEST_F(HouseRooms, ShelfAndFridgeHoldCardsAfterTheClear) {
    Start(45);
    Tap(-1);
    EXPECT_TRUE(m_host.sounds.empty());
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    Go(45);
    // The three taps open the shelf, take the card and close it, with the same sound for opening
    // and closing.
    Tap(-1);
    Tap(-1);
    Tap(-1);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_TANA_OPEN_NO, GLOBAL_SE_OK_NO, GLOBAL_SE_TANA_OPEN_NO}));
    EXPECT_EQ(m_host.cards, 1);
    Go(47);
    ClearSounds();
    Tap(0);
    EXPECT_TRUE(Visible(47, "Up")) << "the magnets, until the drawer's code is used";
    // Opening the lower part closes the upper one; the next two taps take the card and shut the
    // fridge, so the four taps give the four sounds listed.
    Tap(1);
    EXPECT_FALSE(Visible(47, "Up"));
    Tap(1);
    Tap(1);
    EXPECT_EQ(m_host.cards, 2);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_REIZOUKO_OPEN_NO, GLOBAL_SE_REIZOUKO_OPEN_NO, GLOBAL_SE_OK_NO,
                                               GLOBAL_SE_REIZOUKO_CLOSE_NO}));
    // Once this flag is set the upper part no longer opens, so hotspots 0 and 5 are silent.
    GlobalData::SetFlag(F::FLAG_ID_BG030_CLEAR);
    ClearSounds();
    Tap(0);
    Tap(5);
    EXPECT_TRUE(m_host.sounds.empty());
}

}  // namespace
