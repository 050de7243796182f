// Test helper: pointer input delivered in the next engine frame, in design coordinates.
#pragma once

#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Renderer.h"

namespace engine::test {

// Queues pointer actions and replays them into the engine's Input from a hook, in the order they
// were called. Nothing happens until the next Frame, which Drag calls itself and the other methods
// leave to the caller. The hook keeps this object's address, so the driver must not be moved or
// copied.
class PointerDriver {
public:
    explicit PointerDriver(Engine& e) : m_e(e) {
        e.AddInputHook([this](Engine& eng) {
            // The queue is emptied before it is replayed, so an action added meanwhile waits for
            // the next frame.
            auto todo = std::move(m_pending);
            m_pending.clear();
            for (auto& f : todo) f(eng.GetInput());
        });
    }
    // Finger ids >= 0 are touches; -1 is the mouse.
    void Down(Vec2 w, int id = -1) {
        Vec2 p = Px(w);
        m_pending.push_back([p, id](Input& in) {
            if (id < 0) {
                // The move comes first so that the press lands at p.
                in.MouseMove(p);
                in.MouseButton(0, true);
            } else {
                in.TouchDown(id, p);
            }
        });
    }
    void Move(Vec2 w, int id = -1) {
        Vec2 p = Px(w);
        m_pending.push_back([p, id](Input& in) { id < 0 ? in.MouseMove(p) : in.TouchMove(id, p); });
    }
    void Up(Vec2 w, int id = -1) {
        Vec2 p = Px(w);
        m_pending.push_back([p, id](Input& in) {
            if (id < 0) {
                // Moves only when needed, so a release in place adds no extra movement.
                if (in.MousePosition() != p) in.MouseMove(p);
                in.MouseButton(0, false);
            } else {
                in.TouchUp(id, p);
            }
        });
    }
    void Wheel(Vec2 w, float steps) {
        Vec2 p = Px(w);
        m_pending.push_back([p, steps](Input& in) {
            in.MouseMove(p);
            in.MouseWheel(steps);
        });
    }
    // Press at 'from', move to 'to' in 'frames' equal steps (one frame each), release.
    void Drag(Vec2 from, Vec2 to, int frames, int id = -1, bool release = true) {
        Down(from, id);
        m_e.Frame();
        for (int i = 1; i <= frames; ++i) {
            Move(from + (to - from) * (float(i) / float(frames)), id);
            m_e.Frame();
        }
        if (release) {
            Up(to, id);
            m_e.Frame();
        }
    }

private:
    Vec2 Px(Vec2 w) const { return m_e.GetRenderer()->WorldToBottomLeftPixel(w); }
    Engine& m_e;
    std::vector<std::function<void(Input&)>> m_pending;
};

}  // namespace engine::test
