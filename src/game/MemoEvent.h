// MemoEvent: the memo canvas's event trigger; hands pointer-down events to the memo pad.
#pragma once

#include "engine/ui/EventTrigger.h"

class Memo;

class MemoEvent : public engine::EventTrigger {
public:
    unsigned PointerEvents() const override;
    void OnPointer(engine::PointerEventType type, const engine::PointerEvent& e) override;
    void SetItemObject(Memo* obj) { m_object = obj; }

    Memo* m_object = nullptr;
};

void RegisterMemoEvent();
