// QuizData: the holder of the 70 room views; shows one at a time and answers the navigation
// buttons, which change the view without storing it.
#pragma once

#include <vector>

#include "engine/Component.h"

class QuizBG;
class RoomHost;

class QuizData : public engine::Component {
public:
    static void Register();

    void Start() override;
    void OnDestroy() override;

    // Registers the scene with every view, then shows the stored view.
    void SetScene(RoomHost* scene);
    void ChangeBG(int no);
    void OnLRButtonClick(bool left);
    void OnBackButtonClick();

    int GetBgNo() const { return m_bgNo; }
    QuizBG* GetBG(int no) const;  // view no (1..70), nullptr when there is none

    std::vector<QuizBG*> m_bgList;
    RoomHost* m_scene = nullptr;
    int m_bgNo = 0;

private:
    void BuildList();
};

