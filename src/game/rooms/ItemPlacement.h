// ItemPlacement: a view where the selected item is put to use: a key in a lock, the book on its
// stand. The tap starts it, the view's animation plays, then the item is used up and the view's
// set-item flag is set; it may then reset another view's dials, or move on to the next view.
#pragma once

#include "game/rooms/RoomView.h"
#include "shell/GlobalDataDefine.h"

class ItemPlacement : public RoomView {
public:
    static void Register();

    void StartDraw() override;
    void Update(float dt) override;
    void OnClick() override;

    // Values.
    int m_item = -1;
    int m_setFlag = -1;
    int m_tapSe = GLOBAL_SE_OK_NO;  // the sound of the tap with the item (-1 none)
    int m_animSe = -1;              // the sound as the animation starts
    int m_hint = 0;                 // message shown by a tap without the item (0: none)
    int m_hintSe = GLOBAL_SE_OK_NO;
    bool m_hintAlways = false;  // also once the item is placed
    int m_moveTo = 0;           // the view shown afterwards (0: stay)
    float m_moveWait = 0;       // before moving on, more than this after the animation
    bool m_takeAtEnd = false;   // the item is used up when the animation ends, not as it starts
    bool m_keepPhaseOnDraw = false;
    engine::Object* m_placed = nullptr;  // shown once the item is placed
    QuizBG* m_resetView = nullptr;       // whose dials are reset when the item is placed

private:
    bool m_tapFrame = false;  // the tap's frame: the placement starts in the next one
};
