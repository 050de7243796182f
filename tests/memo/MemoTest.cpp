// The memo pad's logic: strokes, the undo history at its limit, redo, clearing, slots, the
// translucency toggle and the locked buttons.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/RawImage.h"
#include "game/Memo.h"
#include "state/GlobalData.h"

namespace {

// Drives a Memo component directly, with a small blank canvas, two buttons and a label wired by
// hand and no dialog. Tests call its stroke, undo, slot and button methods, then read the current
// slot's pixels, the canvas, the buttons' state and the counters m_undoNum and m_undoMax. Start
// has to follow the wiring, because it copies the canvas into the slots. The last test builds its
// own objects for a canvas that has no pixels.
constexpr int W = 64, H = 48;
const uint32_t kPage = engine::RawImage::Pack(240, 235, 220, 255);

class MemoFixture : public ::testing::Test {
protected:
    // GlobalData is static and outlives the fixture, so it is reset on both sides of a test; the
    // flag set by SetMemoSaveFlag, for one, changes what the buttons do.
    void SetUp() override {
        GlobalData::ResetSaveData();
        root = std::make_unique<engine::Object>("Memo");
        engine::Object* canvas = root->AddChild("Canvas");
        canvas->SetSize({W, H});
        image = canvas->AddComponent<engine::RawImage>();
        image->Create(W, H, kPage);
        undo = root->AddChild("Undo")->AddComponent<engine::Button>();
        redo = root->AddChild("Redo")->AddComponent<engine::Button>();
        label = root->AddChild("Label")->AddComponent<engine::Text>();
        memo = root->AddComponent<Memo>();
        memo->m_image = image;
        memo->m_undoButton = undo;
        memo->m_redoButton = redo;
        memo->m_alphaText = label;
        memo->Start();
    }
    void TearDown() override { GlobalData::ResetSaveData(); }

    // A stroke of one dot at x = 4 + 6 * n, so every stroke leaves a picture of its own.
    void Stroke(int n) { memo->StartStroke(-1, {float(4 + 6 * n), 10}), memo->m_touchFlag = false; }
    // A live reference to the current slot's pixels. A test that needs a picture for later must
    // copy it into a ColorArray, and after OnSaveFileNo a new call gives another slot.
    Memo::ColorArray& Slot() { return memo->GetBuffer(memo->buffNo); }

    engine::Engine e;
    // Declared after the engine, so it is destroyed before it. The raw pointers below point into
    // this tree and own nothing.
    std::unique_ptr<engine::Object> root;
    engine::RawImage* image = nullptr;
    engine::Button *undo = nullptr, *redo = nullptr;
    engine::Text* label = nullptr;
    Memo* memo = nullptr;
};

TEST_F(MemoFixture, StartCopiesTheBlankPageIntoEverySlot) {
    ASSERT_TRUE(memo->HasPictures());
    EXPECT_EQ(memo->CanvasWidth(), W);
    for (int i = 0; i < Memo::MEMO_MAX; ++i) EXPECT_EQ(memo->GetBuffer(i), image->Pixels()) << "slot " << i;
    EXPECT_FALSE(undo->Interactable());
    EXPECT_FALSE(redo->Interactable());
    // An index just outside 0..9 is answered with an empty array, not with a neighbour's pixels.
    EXPECT_TRUE(memo->GetBuffer(10).empty());
    EXPECT_TRUE(memo->GetBuffer(-1).empty());
}

TEST_F(MemoFixture, StrokePaintsADotThenLinesAndShowsThem) {
    memo->StartStroke(-1, {10, 10});
    memo->MoveStroke({14, 12});
    uint32_t ink = Memo::PackColor({0, 0, 0, 1});
    // Pen 0 is 4 pixels: the dot covers 8..11, the line's last dot at (14, 12) covers 12..15 x 10..13.
    EXPECT_EQ(Slot()[8 + 8 * W], ink);
    EXPECT_EQ(Slot()[15 + 13 * W], ink);
    // x = 16 is the first pixel to the right of the last dot, so the page colour must still be
    // there.
    EXPECT_EQ(Slot()[16 + 13 * W], kPage);
    EXPECT_EQ(image->Pixels(), Slot()) << "the canvas shows the slot";
    // The dot and the line belong to one stroke and make one history step, not two.
    EXPECT_EQ(memo->m_undoNum, 1);
}

TEST_F(MemoFixture, ThreeStrokesUndoneAndRedone) {
    Memo::ColorArray blank = Slot();
    for (int i = 0; i < 3; ++i) Stroke(i);
    Memo::ColorArray three = Slot();
    for (int i = 0; i < 3; ++i) memo->Undo();
    // Three steps are well under the limit, so the blank page is still in reach; once the history
    // is full it no longer is.
    EXPECT_EQ(Slot(), blank);
    EXPECT_FALSE(undo->Interactable());
    EXPECT_TRUE(redo->Interactable());
    memo->Undo();
    EXPECT_EQ(Slot(), blank) << "nothing left to undo";
    for (int i = 0; i < 3; ++i) memo->Redo();
    EXPECT_EQ(Slot(), three);
    EXPECT_FALSE(redo->Interactable());
    EXPECT_TRUE(undo->Interactable());
}

TEST_F(MemoFixture, FullHistoryAllowsNineUndos) {
    std::vector<Memo::ColorArray> after;
    for (int i = 0; i < 10; ++i) {
        Stroke(i);
        after.push_back(Slot());
    }
    EXPECT_EQ(memo->m_undoNum, 10);
    EXPECT_EQ(memo->m_undoMax, 10);
    int undos = 0;
    // The cap of 20 ends the loop should the undo button never be switched off.
    while (undo->Interactable() && undos < 20) {
        memo->Undo();
        ++undos;
        // after[n] is the picture following stroke n + 1. The first undo goes from after[9] to
        // after[8], the ninth to after[0].
        EXPECT_EQ(Slot(), after[size_t(9 - undos)]) << "after undo " << undos;
    }
    EXPECT_EQ(undos, 9);
    EXPECT_EQ(Slot(), after[0]) << "back to the picture after the first stroke";
    // And forward again to the newest picture.
    while (redo->Interactable()) memo->Redo();
    EXPECT_EQ(Slot(), after[9]);
}

TEST_F(MemoFixture, ElevenStrokesKeepTheNewestTen) {
    std::vector<Memo::ColorArray> after;
    for (int i = 0; i < 11; ++i) {
        Stroke(i);
        after.push_back(Slot());
    }
    EXPECT_EQ(memo->m_undoNum, 10);
    while (undo->Interactable()) memo->Undo();
    // The limit keeps after[1] to after[10]. Nine undos from the newest end at after[1], since the
    // eleventh stroke pushed out after[0].
    EXPECT_EQ(Slot(), after[1]);
}

TEST_F(MemoFixture, NewStrokeDropsTheRedoSteps) {
    for (int i = 0; i < 3; ++i) Stroke(i);
    memo->Undo();
    memo->Undo();
    EXPECT_TRUE(redo->Interactable());
    Stroke(7);
    Memo::ColorArray now = Slot();
    EXPECT_FALSE(redo->Interactable());
    // Two undos bring the count from 3 to 1 and the new stroke makes it 2. The maximum comes down
    // to 2 as well, which is what cuts off the old redo steps.
    EXPECT_EQ(memo->m_undoMax, memo->m_undoNum);
    memo->Redo();
    EXPECT_EQ(Slot(), now) << "redo has nothing to restore";
    memo->Undo();
    Memo::ColorArray one = Slot();
    memo->Undo();
    // The first undo takes away stroke 7 and the second stroke 0, so the two pictures must differ.
    EXPECT_NE(one, Slot());
}

TEST_F(MemoFixture, ClearRestoresThePageAndCanBeUndone) {
    Memo::ColorArray blank = Slot();
    Stroke(0);
    Stroke(1);
    Memo::ColorArray drawn = Slot();
    memo->ClearPage();
    EXPECT_EQ(Slot(), blank);
    EXPECT_EQ(image->Pixels(), blank);
    memo->Undo();
    // Clearing is a history step like a stroke, so a single undo brings both dots back.
    EXPECT_EQ(Slot(), drawn);
}

TEST_F(MemoFixture, ClearWithoutADialogIsAnsweredNo) {
    Stroke(0);
    Memo::ColorArray drawn = Slot();
    memo->OnButtonPush(2);
    EXPECT_EQ(memo->m_phase, 1);
    // Button 2 has only asked the question, in phase 1. With no dialog to answer it, this Update
    // takes the answer as no and goes back to phase 0.
    memo->Update(1.0f / 60);
    EXPECT_EQ(memo->m_phase, 0);
    EXPECT_EQ(Slot(), drawn);
}

TEST_F(MemoFixture, SwitchingSlotsKeepsPicturesAndDropsHistory) {
    Stroke(0);
    Memo::ColorArray zero = Slot();
    memo->OnSaveFileNo(3);
    EXPECT_EQ(memo->buffNo, 3);
    // The switch empties the history, so that an undo in slot 3 cannot bring in the picture drawn
    // in slot 0.
    EXPECT_EQ(memo->m_undoNum, 0);
    EXPECT_EQ(memo->m_undoMax, 0);
    EXPECT_FALSE(undo->Interactable());
    EXPECT_NE(image->Pixels(), zero) << "slot 3 is still blank";
    Stroke(2);
    Memo::ColorArray three = Slot();
    memo->OnSaveFileNo(0);
    EXPECT_EQ(image->Pixels(), zero);
    EXPECT_EQ(memo->GetBuffer(3), three);
    memo->OnSaveFileNo(10);
    EXPECT_EQ(memo->buffNo, 0) << "no slot 10";
}

TEST_F(MemoFixture, TranslucencyTogglesTheCanvasAlphaOnly) {
    GlobalData::Init();
    // The texts may need several frames to load. The limit of 600 turns a load that never ends
    // into a failed assertion instead of a hang.
    for (int i = 0; i < 600 && !GlobalData::IsLoad(); ++i) e.Frame();
    ASSERT_FALSE(GlobalData::GetStringData("ST_MENU030").empty());
    image->SetColor({0.9f, 0.8f, 0.7f, 1});
    memo->OnAlphaChange();
    // 0.6627451 is 169 / 255. The odd colour set above shows that the toggle leaves the other
    // channels as they were.
    EXPECT_NEAR(image->GetColor().a, 0.6627451f, 1e-6);
    EXPECT_FLOAT_EQ(image->GetColor().r, 0.9f);
    EXPECT_EQ(label->GetText(), GlobalData::GetStringData("ST_MENU030"));
    memo->OnAlphaChange();
    EXPECT_FLOAT_EQ(image->GetColor().a, 1);
    EXPECT_EQ(label->GetText(), GlobalData::GetStringData("ST_MENU031"));
}

TEST_F(MemoFixture, LockedButtonsAskToUnlockUnlockedOnesAct) {
    Stroke(0);
    Stroke(1);
    memo->OnButtonPush(7);
    EXPECT_EQ(memo->m_phase, 10) << "undo asks to unlock";
    EXPECT_EQ(memo->m_undoNum, 2);
    memo->Update(1.0f / 60);  // no dialog: "no"
    EXPECT_EQ(memo->m_phase, 0);
    // From here the same push acts at once: button 7 takes the count from 2 to 1 and button 8
    // takes it back to 2, with the phase staying 0.
    GlobalData::SetMemoSaveFlag();
    memo->OnButtonPush(7);
    EXPECT_EQ(memo->m_phase, 0);
    EXPECT_EQ(memo->m_undoNum, 1);
    memo->OnButtonPush(8);
    EXPECT_EQ(memo->m_undoNum, 2);
}

TEST_F(MemoFixture, PensAndColours) {
    engine::Object* preview = root->AddChild("Preview");
    memo->m_penImage = preview;
    memo->OnSelectPen(2);
    EXPECT_EQ(memo->m_setDot, 2);
    EXPECT_EQ(preview->Size().x, 50);
    memo->OnSelectPen(3);
    EXPECT_EQ(memo->m_setDot, 2) << "no pen 3";
    memo->StartStroke(-1, {3, 3});
    // The dot reaches 7 pixels up and right of (3, 3), to 10. Placed like pen 0's it starts below
    // 0, so this stroke also covers the cut at the left and bottom edges.
    EXPECT_EQ(Slot()[0], Memo::PackColor({0, 0, 0, 1}));
    EXPECT_EQ(Slot()[10 + 10 * W], Memo::PackColor({0, 0, 0, 1}));
    EXPECT_EQ(Slot()[11 + 10 * W], kPage);
}

TEST(MemoNoPage, CanvasWithoutPixelsLogsAndStaysInert) {
    engine::Engine e;
    engine::Object root("Memo");
    auto* image = root.AddChild("Canvas")->AddComponent<engine::RawImage>();
    image->m_texture = "art/memo/missing.svg";
    Memo* memo = root.AddComponent<Memo>();
    memo->m_image = image;
    // The log is shared by the tests in this process; a line left by an earlier one could satisfy
    // the check below.
    engine::ClearLog();
    memo->Start();
    EXPECT_TRUE(engine::LogContains("not texture 2d"));
    EXPECT_FALSE(memo->HasPictures());
    // Each of these calls has to cope with empty pixel arrays, and the stroke and the clear must
    // not record a history step.
    memo->StartStroke(-1, {1, 1});
    memo->Undo();
    memo->ClearPage();
    EXPECT_EQ(memo->m_undoNum, 0);
}

}  // namespace
