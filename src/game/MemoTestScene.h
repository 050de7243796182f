// MemoTestScene: a scene controller that hosts the memo pad alone, for trying it headless and in
// a window: it reads the ten slot files at start and writes them on request, one file at a time,
// as the game scene does.
#pragma once

#include "shell/ParentScene.h"

class Memo;

class MemoTestScene : public ParentScene {
public:
    static void Register();
    void Start() override;
    void Update(float dt) override;

    void StartMemoSave();
    void StartGameSave();
    void MemoButtonClick();

    Memo* m_memo = nullptr;
    int m_phase = 0;  // 0 start, 50/51 reading slot m_memoSaveNo, 100 running
    int m_memoSaveNo = 0;
    bool m_saveGameData = false;
    bool m_saveMemoData = false;

private:
    void DeferredSave();
    int m_slotsLoaded = 0;  // slot files that held a picture
};
