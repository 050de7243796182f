// MemoEvent: the memo canvas's event trigger; hands pointer-down events to the memo pad.
#pragma once

#include "engine/ui/EventTrigger.h"

// What the canvas tells the pad (Memo): a finger or the mouse went down on it.
class MemoPointerTarget {
public:
    virtual void OnPointerDown(const engine::PointerEvent& data) = 0;

protected:
    ~MemoPointerTarget() = default;
};

class MemoEvent : public engine::EventTrigger {
public:
    static void Register();
    unsigned PointerEvents() const override;
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) override;
    void SetItemObject(MemoPointerTarget* obj) { m_object = obj; }

    MemoPointerTarget* m_object = nullptr;  // the pad hands itself over when it starts
};
