// The input state of one frame: mouse, touches and keys, filled from OS events (or by automation)
// and read by the event system and the touch queries. Positions are screen pixels from the
// bottom-left corner.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One pointer happening in arrival order; the event system replays them.
struct PointerSample {
    enum Kind { Down, Move, Up, Cancel, Wheel } kind;
    int pointerId;  // -1 the mouse, else the finger id
    Vec2 position;  // pixels, bottom-left origin
    float wheel = 0;
};

struct Touch {
    int fingerId = 0;
    Vec2 position;  // pixels, bottom-left origin
    TouchPhase phase = TouchPhase::Began;
};

class Input {
public:
    // Frame step 1: forget per-frame transitions (button went down, touch began ...).
    void BeginFrame();

    // Feeding (SDL events or automation).
    void MouseMove(Vec2 pixels);
    void MouseButton(int button, bool down);  // 0 = primary
    void MouseWheel(float dy);
    void TouchDown(int fingerId, Vec2 pixels);
    void TouchMove(int fingerId, Vec2 pixels);
    void TouchUp(int fingerId, Vec2 pixels, bool canceled = false);
    void Key(int key, bool down);
    void SetScreenSize(int w, int h) {
        m_screenW = w;
        m_screenH = h;
    }

    // Queries.
    Vec2 MousePosition() const { return m_mouse; }
    bool MouseHeld(int button) const { return button >= 0 && button < 3 && m_held[button]; }
    bool MouseDown(int button) const { return button >= 0 && button < 3 && m_down[button]; }
    bool MouseUp(int button) const { return button >= 0 && button < 3 && m_up[button]; }
    float WheelDelta() const { return m_wheel; }
    // Touches seen this frame, including those that ended in it.
    const std::vector<Touch>& Touches() const { return m_touches; }
    const Touch* FindTouch(int fingerId) const;
    bool KeyDown(int key) const;  // went down this frame
    bool BackPressed() const;     // Escape, or the phone's back key
    const std::vector<PointerSample>& Samples() const { return m_samples; }
    int ScreenWidth() const { return m_screenW; }
    int ScreenHeight() const { return m_screenH; }

private:
    Vec2 m_mouse;
    bool m_held[3] = {}, m_down[3] = {}, m_up[3] = {};
    float m_wheel = 0;
    std::vector<Touch> m_touches;
    std::vector<int> m_keysDown;
    std::vector<PointerSample> m_samples;
    int m_screenW = 540, m_screenH = 960;
};

}  // namespace engine
