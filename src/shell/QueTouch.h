// QueTouch: touches and the mouse of this frame, and screen pixels turned into design-area
// coordinates with the camera sizing's scale.
#pragma once

#include "engine/Math.h"

namespace engine {
class Object;
}

class QueTouch {
public:
    static void SetCameraData(float size, float scale, float developAspect, float screenWidth, float screenHeight);
    // A new touch (or, without touches, the primary mouse button) went down in this frame.
    static bool IsTouch();
    // pointerId < 0: mouse button -1 - pointerId is held; else that finger is down (cancelled counts).
    static bool IsTouch(int pointerId);
    // World units from the screen's bottom-left corner; (0, 0) for a finger that is not there.
    static engine::Vec2 GetTouchPos(int pointerId);
    // Removes the margin around the design area.
    static engine::Vec2 ChangeScreenPos(engine::Vec2 pos);
    // World position to design-area coordinates from its bottom-left corner.
    static engine::Vec2 ChangeGamePos(const engine::Object* obj);
    static engine::Vec2 ChageGamePos(const engine::Object* obj) { return ChangeGamePos(obj); }

    static float m_CameraSize;
    static float m_cameraDeviceScale;
    static float m_developAspect;
    static float m_screenWidth;
    static float m_screenHeight;

private:
    static float UnitsPerPixel();
};
