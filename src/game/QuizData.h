// QuizData: the holder of the 70 room views; shows one at a time and answers the navigation
// buttons, which change the view without storing it.
#pragma once

#include <vector>

#include "game/QuizViews.h"

class QuizBG;
class RoomHost;

class QuizData : public QuizViews {
public:
    static void Register();
    void Start() override;
    void OnDestroy() override;

    // Registers the scene with every view, then shows the stored view.
    void SetScene(RoomHost* scene) override;
    void ChangeBG(int no) override;
    void OnLRButtonClick(bool left) override;
    void OnBackButtonClick() override;

    int GetBgNo() const override { return m_bgNo; }
    QuizBG* GetBG(int no) const;  // view no (1..70), nullptr when there is none

    std::vector<QuizBG*> m_bgList;
    RoomHost* m_scene = nullptr;

private:
    void BuildList();
    int m_bgNo = 0;
};
