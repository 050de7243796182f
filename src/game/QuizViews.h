// QuizViews: the room views as the game scene drives them. QuizData implements it; the game scene
// knows the views only through this, and the views know the game only as their RoomHost.
#pragma once

#include "engine/Component.h"

class RoomHost;

class QuizViews : public engine::Component {
public:
    // Registers the scene with every view, then shows the stored view.
    virtual void SetScene(RoomHost* scene) = 0;
    virtual void ChangeBG(int no) = 0;
    virtual void OnLRButtonClick(bool left) = 0;
    virtual void OnBackButtonClick() = 0;
    // The view shown (1..70), 0 before the first.
    virtual int GetBgNo() const = 0;
};
