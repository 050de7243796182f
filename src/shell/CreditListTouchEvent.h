// CreditListTouchEvent: one link entry of the credits list. A tap opens its link through the
// credits controller; drags and the wheel go on to the list so that it scrolls instead.
#pragma once

#include "engine/ui/EventTrigger.h"

namespace engine {
class ScrollRect;
}

class CreditScene;

class CreditListTouchEvent : public engine::EventTrigger {
public:
    unsigned PointerEvents() const override;
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) override;

    void SetCreditScene(CreditScene* scene) { m_scene = scene; }
    void SetScrollRect(engine::ScrollRect* scroll) { m_mainScroll = scroll; }
    void SetNo(int no) { m_no = no; }

    int m_no = 0;
    engine::ScrollRect* m_mainScroll = nullptr;
    CreditScene* m_scene = nullptr;
};

void RegisterCreditListTouchEvent();
