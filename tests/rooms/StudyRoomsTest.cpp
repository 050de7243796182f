// The room patterns on the study's views (1 to 37), with the house map's real values: locks and
// their prerequisites, placements, compartments, links before and after the clear, the toggle door.
#include "RoomsFixture.h"
#include "game/rooms/DialLock.h"
#include "game/rooms/ToggleDoorView.h"

namespace {

// Adds no members to the fixture, only a suite name of its own. Each test stores a view and its
// flags with Start, taps hotspots, then reads what the host recorded. Taps go straight to the
// view's OnClick, so m_host.blocked is merely recorded and does not stop a tap. A test that needs
// a timed action finished has to wait for it with Settled, Until or a frame count.
class StudyRooms : public RoomsFixture {};

TEST_F(StudyRooms, View19OpensOnlyOnceTheBookStandsAndThenOpensTheShelf) {
    Start(19);
    // Each number is one tap on that dial, so dial 0 gets one tap, dial 1 two, dial 2 none and
    // dial 3 three. The right code without its prerequisite must stay silent.
    for (int d : {0, 1, 1, 3, 3, 3}) Tap(d);  // 1, 2, 0, 3
    EXPECT_FALSE(m_host.Heard(GLOBAL_SE_CLEAR_NO)) << "the book is not on its stand yet";
    // The book goes on its stand: the dials of 19 return to 0.
    GlobalData::SetFlag(F::FLAG_ID_BG014_UP_ITEM);
    // The flag above stands in for taking the book from view 14, so this test does not have to
    // play that drawer first.
    Select(I::ITEM_ID_BOOK);
    Go(21);
    Tap(-1);
    ASSERT_TRUE(Settled(21));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG021_SET_ITEM));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_BOOK));
    // Without this reset the same six taps below would start from 1, 2, 0, 3 and miss the code.
    EXPECT_EQ(ViewAs<DialLock>(19)->m_num, (std::vector<int>{0, 0, 0, 0}));
    Go(19);
    ClearSounds();
    for (int d : {0, 1, 1, 3, 3, 3}) Tap(d);
    EXPECT_EQ(m_host.sounds.back(), GLOBAL_SE_CLEAR_NO);
    EXPECT_TRUE(m_host.blocked);
    // Tap runs no frame itself, so the count starts at the solving tap: 59 frames leave the lock
    // showing and the 60th, one second at 60 frames a second, changes the view.
    Frames(59);
    EXPECT_EQ(Shown(), 19) << "the lock waits a second";
    Frames(1);
    EXPECT_EQ(Shown(), 18);
    EXPECT_TRUE(Flag(F::FLAG_ID_BG019_CLEAR));
    ClearSounds();
    // The same edge check for half a second: nothing at 29 frames, open at the 30th. The open flag
    // is set only by this opening, after the lock's own clear flag.
    Frames(29);
    EXPECT_FALSE(Visible(18, "Right"));
    Frames(1);
    EXPECT_TRUE(Visible(18, "Right")) << "the right shelf opens 0.5 s after entry";
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_TANA_OPEN_NO}));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG019_OPEN));
    EXPECT_FALSE(m_host.blocked);
    // The first air part lies inside: the next tap takes it.
    Tap(3);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_AIR_PARTS1));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG018_RIGHT_ITEM));
    EXPECT_FALSE(Visible(18, "Right/RightItem"));
    // Open and emptied, a tap closes it with the shelf's sound, and a closed empty shelf stays shut.
    ClearSounds();
    // Two taps but one sound expected: the first closes the emptied shelf, the second finds
    // nothing left to open it for.
    Tap(3);
    Tap(3);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_TANA_CLOSE_NO}));
    EXPECT_FALSE(Visible(18, "Right"));
}

// Each row lists taps, not dial values: {0, 2, 2, 2} turns dial 0 once and dial 2 three times,
// which gives 1, 0, 3, 0. Rows with the right code but no prerequisite flag must neither sound nor
// leave the view.
TEST_F(StudyRooms, DialLocksCompareOnlyTheirCodeAndCycleTheirSymbols) {
    struct Case {
        int view;
        std::vector<int> taps;  // dial numbers tapped
        std::initializer_list<F> flags;
        bool opens;
        int target;
    } cases[] = {
        {20, {0, 2, 2, 2}, {F::FLAG_ID_BG004_SET_ITEM}, true, 18},        // 1, 0, 3: the fourth dial is free
        {20, {0, 2, 2, 2, 3, 3}, {F::FLAG_ID_BG004_SET_ITEM}, true, 18},  // whatever the fourth shows
        {20, {0, 2, 2, 2}, {}, false, 0},                                 // balloon not filled
        {16, {1, 2, 2}, {}, true, 17},                                    // 0, 1, 2, 0 quarter turns
        {30, {0, 1, 1, 2, 2, 4, 5, 5}, {}, true, 31},                     // 1, 2, 2, 0, 1, 2
        {25, {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, {F::FLAG_ID_BG056_OPEN}, true, 26},  // 1, 3, 5, 7
        {25, {0, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3}, {}, false, 0},
        {27, {1, 1, 2, 2, 2}, {F::FLAG_ID_BG048_SET_ITEM}, true, 28},  // 0, 2, 3
        {35, {0, 2, 2, 2, 3, 3}, {}, true, 36},                        // J, A, Q, K
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + " after " + std::to_string(c.taps.size()) + " taps");
        // Three things carry over from the previous row and are cleared apart: the flags in the
        // save data, the recordings in the host, and the dial values, which live in the view
        // object. The new host has a null quiz pointer, so it must be set again or ChangeBG would
        // record a view without showing it.
        GlobalData::SetSaveData(SaveData{});
        m_host = RecordingHost{};
        m_host.quiz = m_quiz;
        ViewAs<DialLock>(c.view)->NumberReset();
        Start(c.view, c.flags);
        // No frame runs between the taps, and the clear sound is checked before the first one: the
        // lock compares its code within the tap itself. In the second row dial 3 is therefore
        // turned after the code already matches.
        for (int d : c.taps) Tap(d);
        EXPECT_EQ(m_host.Heard(GLOBAL_SE_CLEAR_NO), c.opens);
        // 60 frames, the whole delay between solving a lock and the change of view. A lock that
        // stayed shut gets the same time, so a late opening would show as well.
        Wait(1.0f);
        EXPECT_EQ(Shown(), c.opens ? c.target : c.view);
    }
}

TEST_F(StudyRooms, View35CyclesItsLettersAndView16TurnsAQuarterPerTap) {
    Start(35);
    // Each pass reads the label before tapping, so five reads cover the four symbols and the wrap
    // back to the first. The order A, J, K, Q is why the code J, A, Q, K of view 35 needs 1, 0, 3
    // and 2 taps.
    std::vector<std::string> seen;
    for (int i = 0; i < 5; ++i) {
        seen.push_back(Part(35, "Hotspot2/Label")->GetComponent<engine::Text>()->GetText());
        Tap(2);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "J", "K", "Q", "A"}));
    Go(16);
    engine::Object* tile = Part(16, "Hotspot3");
    std::vector<float> turns;
    for (int i = 0; i < 5; ++i) {
        turns.push_back(tile->LocalRotation());
        Tap(3);
    }
    EXPECT_EQ(turns, (std::vector<float>{0, 90, 180, 270, 0}));
    // The dials keep their values across other views; a new scene would start them at 0.
    Go(3);
    Go(16);
    // The fifth tap in the loop came after its last reading of 0, so the tile was left at 90.
    EXPECT_EQ(Part(16, "Hotspot3")->LocalRotation(), 90);
}

TEST_F(StudyRooms, View1RefusesWithoutTheKeyAndOpensTheDoorWithIt) {
    Start(1);
    Tap(-1);
    EXPECT_EQ(m_host.info, 100);
    // The whole list is compared, so a refusal must play the refusing sound and nothing else, not
    // even the OK sound.
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_DOOR_NG_NO}));
    EXPECT_FALSE(m_host.blocked);
    ClearSounds();
    Select(I::ITEM_ID_KEY1);
    Tap(-1);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_KEY_NO}));
    EXPECT_TRUE(m_host.blocked);
    // Waits for the view alone, not for free taps: Settled would run past the moment, checked
    // below, when view 2 is shown but still blocked.
    ASSERT_TRUE(Until([&] { return Shown() == 2; }));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG001_SET_ITEM));
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_KEY1));
    EXPECT_TRUE(m_host.blocked) << "taps stay blocked until view 2 has opened the door";
    ASSERT_TRUE(Settled(2));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG001_OPEN));
    EXPECT_TRUE(m_host.Heard(GLOBAL_SE_DOOR_OPEN_NO));
    EXPECT_TRUE(Visible(2, "OpenDoor"));
    Door();
    EXPECT_EQ(Shown(), 33);
}

// The starting flags describe a drawer opened and emptied before the clear, whose second lock is
// solved but whose second opening has not been shown. Entering the view has to play that opening
// and record it in the OPEN2 flag.
TEST_F(StudyRooms, View14AfterTheClearGivesACardFromItsTopDrawer) {
    Start(14, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG066_CLEAR, F::FLAG_ID_BG066_OPEN, F::FLAG_ID_BG014_UP_ITEM,
               F::FLAG_ID_BG066_CLEAR2});
    Wait(0.5f);
    EXPECT_TRUE(Visible(14, "Up"));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG066_OPEN2));
    EXPECT_TRUE(Visible(14, "Up/UpItem2"));
    EXPECT_FALSE(Visible(14, "Up/UpItem")) << "the book was taken before the clear";
    Tap(2);
    EXPECT_EQ(m_host.cards, 1);
    EXPECT_EQ(m_host.details, (std::vector<int>{I::ITEM_ID_CARD}));
    // The card is counted through AddCardNum and shown in a detail window, but never enters the
    // item list.
    EXPECT_TRUE(m_host.inventory.empty());
    EXPECT_TRUE(Flag(F::FLAG_ID_BG014_UP_ITEM2));
    // The flag was just checked to be set, so this comes down to the card no longer being drawn.
    EXPECT_FALSE(Flag(F::FLAG_ID_BG014_UP_ITEM2) && Visible(14, "Up/UpItem2"));
}

TEST_F(StudyRooms, View14BeforeTheClearLeadsToItsLocksAndGivesTheBook) {
    Start(14);
    Tap(2);
    EXPECT_EQ(Shown(), 66);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_OK_NO}));
    // Sets the result of view 66 directly instead of playing its lock. The drawer then opens when
    // view 14 is entered again, and only the flag from before the clear may be set by it.
    GlobalData::SetFlag(F::FLAG_ID_BG066_CLEAR);
    Go(14);
    ASSERT_TRUE(Until([&] { return Visible(14, "Up"); }));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG066_OPEN));
    EXPECT_FALSE(Flag(F::FLAG_ID_BG066_OPEN2));
    Tap(2);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_BOOK));
    // The same hotspot gives a card after the clear, so the count must still be zero here.
    EXPECT_EQ(m_host.cards, 0);
    // Opening the bottom drawer hides the top one's open state; the bottom is still locked.
    Tap(3);
    EXPECT_EQ(Shown(), 65);
}

// The right drawer keeps two taken flags: RIGHT_ITEM before the clear and RIGHT_ITEM2 after it.
// With the first set the drawer refuses to open, and the clear makes it open again because the
// second is still unset.
TEST_F(StudyRooms, View31GivesTheRemoteAgainAfterTheClear) {
    Start(31, {F::FLAG_ID_BG030_CLEAR, F::FLAG_ID_BG030_OPEN, F::FLAG_ID_BG031_RIGHT_ITEM, F::FLAG_ID_BG067_CLEAR});
    EXPECT_FALSE(Visible(31, "Right/RightItem"));
    ClearSounds();
    Tap(1);
    EXPECT_FALSE(Visible(31, "Right")) << "the remote is gone: the closed drawer stays shut";
    EXPECT_TRUE(m_host.sounds.empty());
    GlobalData::SetFlag(F::FLAG_ID_CLEAR);
    Go(31);
    Tap(1);
    EXPECT_TRUE(Visible(31, "Right/RightItem"));
    // The first tap on the closed drawer only opened it; this second one takes what lies inside.
    Tap(1);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_REMOCON));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG031_RIGHT_ITEM2));
    // Every act of these soundless drawers ends with the OK sound.
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_OK_NO, GLOBAL_SE_OK_NO}));
    // The left drawer: a card after the clear, open, take, close.
    Tap(0);
    Tap(0);
    Tap(0);
    EXPECT_EQ(m_host.cards, 1);
    EXPECT_FALSE(Visible(31, "Left"));
}

// View 23's link needs both of its flags to be blocked, one alone leaves it open. After the clear
// a different pair blocks it, so the old pair no longer counts. View 12 works the other way round:
// its link is dead until the clear and dies again once its item is taken.
TEST_F(StudyRooms, LinksFollowTheirBlockingFlagsBeforeAndAfterTheClear) {
    struct Case {
        int view, hotspot;
        std::initializer_list<F> flags;
        int shows;  // the view shown after the tap; the tapped view itself when blocked
    } cases[] = {
        {23, 2, {}, 31},
        {23, 2, {F::FLAG_ID_BG068_CLEAR}, 31},
        {23, 2, {F::FLAG_ID_BG031_RIGHT_ITEM}, 31},
        {23, 2, {F::FLAG_ID_BG068_CLEAR, F::FLAG_ID_BG031_RIGHT_ITEM}, 23},
        {23, 2, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG068_CLEAR, F::FLAG_ID_BG031_RIGHT_ITEM}, 31},
        {23, 2, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG031_LEFT_ITEM, F::FLAG_ID_BG031_RIGHT_ITEM2}, 23},
        {10, 0, {F::FLAG_ID_BG014_DOWN_ITEM}, 10},
        {10, 0, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG014_DOWN_ITEM}, 14},
        {12, -1, {}, 12},
        {12, -1, {F::FLAG_ID_CLEAR}, 11},
        {12, -1, {F::FLAG_ID_CLEAR, F::FLAG_ID_BG011_ITEM}, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.view) + " hotspot " + std::to_string(c.hotspot) + " flags " +
                     std::to_string(c.flags.size()));
        GlobalData::SetSaveData(SaveData{});
        // Only the sounds are emptied, since the rows compare nothing else in the host and its
        // quiz pointer has to stay.
        m_host.sounds.clear();
        Start(c.view, c.flags);
        Tap(c.hotspot);
        EXPECT_EQ(Shown(), c.shows);
        // A link that acts plays the OK sound; a blocked one plays nothing.
        EXPECT_EQ(m_host.sounds.size(), c.shows == c.view ? 0u : 1u);
    }
}

// This differs from a blocked link, which is silent: a number the view has no entry for still gets
// the sound but changes nothing.
TEST_F(StudyRooms, AHotspotOutsideTheTablePlaysOnlyTheOkSound) {
    Start(33);
    Tap(9);
    EXPECT_EQ(Shown(), 33);
    EXPECT_EQ(m_host.sounds, (std::vector<int>{GLOBAL_SE_OK_NO}));
}

TEST_F(StudyRooms, View29TogglesItsDoorAndKeepsItAcrossViews) {
    Start(29);
    // An odd number of taps, open, close, open, leaves the door open for the checks that follow.
    for (int i = 0; i < 3; ++i) Tap(0);
    EXPECT_EQ(m_host.sounds,
              (std::vector<int>{GLOBAL_SE_TANA_OPEN_NO, GLOBAL_SE_TANA_CLOSE_NO, GLOBAL_SE_TANA_OPEN_NO}));
    EXPECT_TRUE(Visible(29, "OpenDoor"));
    Go(23);
    Go(29);
    EXPECT_TRUE(Visible(29, "OpenDoor")) << "the door stays as it was left";
    // The boxes and the note sit inside the door.
    EXPECT_TRUE(Visible(29, "OpenDoor/Hotspot1"));
    // Closing the door hides the hotspot too, because it is a child of the door object.
    Tap(0);
    EXPECT_FALSE(Visible(29, "OpenDoor/Hotspot1"));
}

// Each row turns dials on the lock view, places the item in another view and expects the dials
// back at 0. The lock is reached through the same pointer throughout, as views stay alive while
// another is shown.
TEST_F(StudyRooms, PlacementsResetTheDialsTheyUnlock) {
    struct Case {
        int placeView;
        I item;
        int lockView;
        F setFlag;
    } cases[] = {
        {4, I::ITEM_ID_AIR, 20, F::FLAG_ID_BG004_SET_ITEM},
        {6, I::ITEM_ID_MAP, 65, F::FLAG_ID_BG006_SET_ITEM},
        {21, I::ITEM_ID_BOOK, 19, F::FLAG_ID_BG021_SET_ITEM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("view " + std::to_string(c.placeView));
        GlobalData::SetSaveData(SaveData{});
        Start(c.lockView);
        Tap(1);
        Tap(2);
        auto* lock = ViewAs<DialLock>(c.lockView);
        // Guards the last check: if the taps had not moved a dial, the zeros expected there would
        // prove nothing. The zero list takes its length from the lock, so locks with different
        // numbers of dials fit.
        ASSERT_NE(lock->m_num, (std::vector<int>(lock->m_num.size(), 0)));
        Go(c.placeView);
        // Without the item: the view's message (4 and 6), nothing at all (21).
        Tap(-1);
        // The first tap is made with nothing selected and must not place anything. It also shows
        // that the flag checked below comes from the item.
        EXPECT_FALSE(Flag(c.setFlag));
        Select(c.item);
        Tap(-1);
        ASSERT_TRUE(Settled(c.placeView));
        EXPECT_TRUE(Flag(c.setFlag));
        EXPECT_FALSE(m_host.Holds(c.item));
        EXPECT_EQ(lock->m_num, (std::vector<int>(lock->m_num.size(), 0)));
    }
}

TEST_F(StudyRooms, View27TakesTheWashedPlateAsItOpens) {
    Start(27, {F::FLAG_ID_BG048_SET_ITEM});
    Select(I::ITEM_ID_DISH2);
    // Gives 0, 2, 3, the code of view 27. The plate is only held here, never placed by a tap, so
    // its removal must come from the lock opening.
    for (int d : {1, 1, 2, 2, 2}) Tap(d);
    Wait(1.0f);
    EXPECT_EQ(Shown(), 28);
    EXPECT_FALSE(m_host.Holds(I::ITEM_ID_DISH2));
    EXPECT_TRUE(Flag(F::FLAG_ID_BG027_CLEAR));
    // View 28 runs an opening of its own after it appears; the map inside can be taken once that
    // has ended.
    ASSERT_TRUE(Settled(28));
    EXPECT_TRUE(Visible(28, "Cover/Item"));
    Tap(-1);
    EXPECT_TRUE(m_host.Holds(I::ITEM_ID_MAP));
}

}  // namespace
