/*
 * Records each OS event in two forms: state for the queries, and for pointers also an ordered
 * sample list for replay. BeginFrame clears the per-frame part and must run before the frame's
 * events are fed in; held buttons, the mouse position and live touches carry over.
 */
#include "engine/Input.h"

#include <SDL_keycode.h>

#include <algorithm>

namespace engine {

void Input::BeginFrame() {
    for (int i = 0; i < 3; ++i) m_down[i] = m_up[i] = false;
    m_wheel = 0;
    m_keysDown.clear();
    m_samples.clear();
    // Ended touches leave; the rest become stationary until they move.
    std::erase_if(m_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : m_touches) t.phase = TouchPhase::Stationary;
}

void Input::MouseMove(Vec2 pixels) {
    m_mouse = pixels;
    m_samples.push_back({PointerSample::Move, -1, pixels});
}

void Input::MouseButton(int button, bool down) {
    if (button < 0 || button >= 3) return;
    // Only a change of state counts, so a repeated down is ignored. A press and release within one
    // frame set both flags.
    if (down && !m_held[button]) m_down[button] = true;
    if (!down && m_held[button]) m_up[button] = true;
    // Only the primary button produces samples. The test needs the old m_held value, so the update
    // below must stay last.
    if (button == 0 && down != m_held[0])
        m_samples.push_back({down ? PointerSample::Down : PointerSample::Up, -1, m_mouse});
    m_held[button] = down;
}

void Input::MouseWheel(float dy) {
    m_wheel += dy;
    m_samples.push_back({PointerSample::Wheel, -1, m_mouse, dy});
}

void Input::TouchDown(int fingerId, Vec2 pixels) {
    m_samples.push_back({PointerSample::Down, fingerId, pixels});
    // A finger id reused within the frame restarts its entry, which keeps ids unique in the list.
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) {
            t.position = pixels;
            t.phase = TouchPhase::Began;
            return;
        }
    m_touches.push_back({fingerId, pixels, TouchPhase::Began});
}

void Input::TouchMove(int fingerId, Vec2 pixels) {
    m_samples.push_back({PointerSample::Move, fingerId, pixels});
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) {
            t.position = pixels;
            // A touch that begins and moves in the same frame still reports Began.
            if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
        }
}

void Input::TouchUp(int fingerId, Vec2 pixels, bool canceled) {
    m_samples.push_back({canceled ? PointerSample::Cancel : PointerSample::Up, fingerId, pixels});
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) {
            t.position = pixels;
            t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
        }
}

void Input::Key(int key, bool down) {
    if (down) m_keysDown.push_back(key);
}

// The pointer goes into m_touches, so it is good only until the next TouchDown or BeginFrame.
const Touch* Input::FindTouch(int fingerId) const {
    for (auto& t : m_touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::KeyDown(int key) const { return std::find(m_keysDown.begin(), m_keysDown.end(), key) != m_keysDown.end(); }

bool Input::BackPressed() const { return KeyDown(SDLK_ESCAPE) || KeyDown(SDLK_AC_BACK); }

}  // namespace engine
