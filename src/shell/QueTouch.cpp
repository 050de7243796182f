/*
 * Reads the current engine's input and turns pixels into world units with the scale that
 * SetCameraData stores. The five static values are shared by all callers and start at a 540 by 960
 * design area, so the conversions work before the first SetCameraData call. GetTouchPos and
 * ChangeScreenPos form a chain: the first scales from the screen corner, the second moves the
 * origin to the design area's corner.
 */
#include "shell/QueTouch.h"

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Object.h"

float QueTouch::m_CameraSize = 480;
float QueTouch::m_cameraDeviceScale = 1;
float QueTouch::m_developAspect = 540.0f / 960.0f;
float QueTouch::m_screenWidth = 540;
float QueTouch::m_screenHeight = 960;

namespace {
const engine::Input* CurrentInput() {
    engine::Engine* e = engine::Engine::Current();
    return e ? &e->GetInput() : nullptr;
}
}  // namespace

void QueTouch::SetCameraData(float size, float scale, float developAspect, float screenWidth, float screenHeight) {
    m_CameraSize = size;
    m_cameraDeviceScale = scale;
    m_developAspect = developAspect;
    m_screenWidth = screenWidth;
    m_screenHeight = screenHeight;
}

bool QueTouch::IsTouch() {
    const engine::Input* in = CurrentInput();
    if (!in) return false;
    if (!in->Touches().empty()) {
        // With fingers on the screen the mouse is not looked at, even when no finger is new.
        for (const engine::Touch& t : in->Touches())
            if (t.phase == engine::TouchPhase::Began) return true;
        return false;
    }
    return in->MouseDown(0);
}

bool QueTouch::IsTouch(int pointerId) {
    const engine::Input* in = CurrentInput();
    if (!in) return false;
    // -1 is button 0, -2 is button 1.
    if (pointerId < 0) return in->MouseHeld(-1 - pointerId);
    const engine::Touch* t = in->FindTouch(pointerId);
    return t && t->phase != engine::TouchPhase::Ended;
}

float QueTouch::UnitsPerPixel() {
    const engine::Input* in = CurrentInput();
    float h = in ? float(in->ScreenHeight()) : 960;
    // Guards the divisions below. The starting values on a screen 1920 high give 480 * 2 / 1920 /
    // 1 = 0.5 units per pixel.
    if (h <= 0 || m_cameraDeviceScale <= 0) return 1;
    return m_CameraSize * 2 / h / m_cameraDeviceScale;
}

engine::Vec2 QueTouch::GetTouchPos(int pointerId) {
    const engine::Input* in = CurrentInput();
    if (!in) return {0, 0};
    engine::Vec2 px{0, 0};
    if (pointerId < 0) {
        px = in->MousePosition();
    } else if (const engine::Touch* t = in->FindTouch(pointerId)) {
        px = t->position;
    }
    float k = UnitsPerPixel();
    return {px.x * k, px.y * k};
}

engine::Vec2 QueTouch::ChangeScreenPos(engine::Vec2 pos) {
    const engine::Input* in = CurrentInput();
    float w = in ? float(in->ScreenWidth()) : 540, h = in ? float(in->ScreenHeight()) : 960;
    float k = UnitsPerPixel();
    // Below scale 1 the margin is above and below, otherwise left and right. Size 480, scale 0.8
    // and a 540 by 1200 screen give k = 1 and a lower margin of (1200 - 960) / 2 = 120.
    if (m_cameraDeviceScale < 1) pos.y -= k * (h - w / m_developAspect) / 2;
    else pos.x -= k * (w - m_developAspect * h) / 2;
    return pos;
}

engine::Vec2 QueTouch::ChangeGamePos(const engine::Object* obj) {
    if (!obj) return {m_screenWidth / 2, m_screenHeight / 2};
    engine::Vec2 p = obj->WorldPosition();
    return {p.x + m_screenWidth / 2, p.y + m_screenHeight / 2};
}
