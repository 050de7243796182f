// CreditListTouchEvent: one link entry of the credits list. A tap opens its link through the
// credits controller; drags and the wheel go on to the list so that it scrolls instead.
#pragma once

#include "engine/ui/EventTrigger.h"

namespace engine {
class ScrollRect;
}

// What an entry tells the screen that holds it (the credits controller).
class CreditLinkListener {
public:
    virtual void OnLinkClick(int no) = 0;

protected:
    ~CreditLinkListener() = default;
};

class CreditListTouchEvent : public engine::EventTrigger {
public:
    static void Register();
    unsigned PointerEvents() const override;
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) override;

    void SetCreditScene(CreditLinkListener* scene) { m_scene = scene; }
    void SetScrollRect(engine::ScrollRect* scroll) { m_mainScroll = scroll; }
    void SetNo(int no) { m_no = no; }

    int m_no = 0;
    engine::ScrollRect* m_mainScroll = nullptr;
    CreditLinkListener* m_scene = nullptr;
};
