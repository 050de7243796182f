/*
 * Loads the memo slots through a phase machine, then saves on request. Update steps from phase 0
 * to 50, alternates between 50 (start a read) and 51 (wait, then decode) for each slot, and ends
 * at 100, from where DeferredSave runs every frame. StartMemoSave and StartGameSave only raise
 * flags for DeferredSave to act on. Loading and saving share m_file and m_memoSaveNo.
 */
#include "game/MemoTestScene.h"

#include "engine/Registry.h"
#include "game/Memo.h"
#include "game/MemoSlot.h"
#include "state/QueFile.h"

void MemoTestScene::Start() {
    ParentScene::Start();
    m_phase = 0;
}

void MemoTestScene::StartMemoSave() {
    m_saveMemoData = true;
    // Loading leaves the counter at the last slot; a new request during a memo save begins again
    // at slot 0.
    m_memoSaveNo = 0;
}

void MemoTestScene::StartGameSave() { m_saveGameData = true; }

void MemoTestScene::MemoButtonClick() {
    KetteiSePlay();
    if (m_memo) m_memo->MemoStart();
}

void MemoTestScene::DeferredSave() {
    // One file at a time: the next save waits until the running request has ended.
    if (m_file && !m_file->IsEnd()) return;
    // A game save goes ahead of waiting memo slots, which go on in a later frame.
    if (m_saveGameData) {
        StartSaveData();
        m_saveGameData = false;
    } else if (m_saveMemoData && m_memo) {
        m_file = std::make_unique<QueFile>();
        m_file->SaveFileData(memo::SlotFileName(m_memoSaveNo), memo::EncodeSlot(m_memo->GetBuffer(m_memoSaveNo)));
        if (++m_memoSaveNo >= Memo::MEMO_MAX) m_saveMemoData = false;
    }
}

void MemoTestScene::Update(float) {
    // Slots are read before anything is written.
    if (m_phase >= 100) DeferredSave();
    switch (m_phase) {
    case 0:
        m_memoSaveNo = 0;
        m_phase = 50;
        break;
    case 50:
        m_file = std::make_unique<QueFile>();
        m_file->LoadFileData(memo::SlotFileName(m_memoSaveNo),
                             m_memo ? memo::SlotBytes(m_memo->GetBuffer(m_memoSaveNo)) : 0);
        m_phase = 51;
        break;
    case 51:
        if (!m_file->IsEnd()) break;
        // A slot that does not decode keeps its buffer and is not counted; the phase moves on all
        // the same.
        if (m_memo && m_file->GetData() && memo::DecodeSlot(*m_file->GetData(), m_memo->GetBuffer(m_memoSaveNo)))
            ++m_slotsLoaded;
        if (m_memoSaveNo >= Memo::MEMO_MAX - 1) {
            if (m_memo) m_memo->SetBuffer();
            BWIn(FADE_TIME);
            SetLoadingVisible(false);
            m_phase = 100;
        } else {
            ++m_memoSaveNo;
            m_phase = 50;
        }
        break;
    default: break;
    }
}

void MemoTestScene::Register() {
    engine::Registry::Get()
        .Register<MemoTestScene>("MemoTestScene")
        .Base("ParentScene")
        .Field("m_memo", &MemoTestScene::m_memo)
        .State("m_phase", &MemoTestScene::m_phase)
        .State("m_memoSaveNo", &MemoTestScene::m_memoSaveNo)
        .State("m_saveMemoData", &MemoTestScene::m_saveMemoData)
        .State("m_slotsLoaded", &MemoTestScene::m_slotsLoaded)
        .Op("StartMemoSave", &MemoTestScene::StartMemoSave)
        .Op("StartGameSave", &MemoTestScene::StartGameSave)
        .Op("MemoButtonClick", &MemoTestScene::MemoButtonClick);
}
