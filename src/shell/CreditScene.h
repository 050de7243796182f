// CreditScene: the credits screen's controller: a scrolling list of links (the maker, and the
// providers of what the game is made with) and the way back to the title.
#pragma once

#include <vector>

#include "shell/CreditListTouchEvent.h"
#include "shell/ParentScene.h"

namespace engine {
class ScrollRect;
}

enum CREDIT_LINK_ID : int {
    CREDIT_LINK_QUENBROOK_ID = 0,
    CREDIT_LINK_QUENBROOK_SOCIAL_ID = 1,
    CREDIT_LINK_ASSET_PROVIDER_02_ID = 2,
    CREDIT_LINK_ASSET_PROVIDER_22_ID = 22,
};

class CreditScene : public ParentScene, public CreditLinkListener {
public:
    static void Register();
    enum CREDIT_SCENE_PHASE : int {
        CREDIT_SCENE_BI_WAIT_PHASE = 0,
        CREDIT_SCENE_BUTTON_WAIT_PHASE = 10,
        CREDIT_SCENE_EXIT_BO_WAIT_PHASE = 100,
    };

    void Start() override;
    void Update(float dt) override;

    void OnBackClick();
    void OnLinkClick(int no) override;
    // Back to the title, as the back button.
    void OnBackKey() override { OnBackClick(); }

    std::vector<CreditListTouchEvent*> m_touchEvent;
    engine::ScrollRect* m_mainScroll = nullptr;

private:
    int m_phase = CREDIT_SCENE_BI_WAIT_PHASE;
    bool m_backClick = false;
};
