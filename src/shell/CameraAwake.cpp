/*
 * Makes the first camera to wake the main one, fits its size to the screen and copies that size to
 * cameras that wake later. The main camera, its original size and the design area are static, so
 * all instances share them. g_owner marks the instance that claimed the main camera; when it goes,
 * both pointers are cleared and the next camera to wake can take over.
 */
#include "shell/CameraAwake.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Registry.h"
#include "shell/QueTouch.h"

engine::Camera* CameraAwake::m_mainCamera = nullptr;
float CameraAwake::m_deviceSize = 480;
float CameraAwake::SCREEN_WIDTH = 540;
float CameraAwake::SCREEN_HEIGHT = 960;
CameraAwake* CameraAwake::g_owner = nullptr;

namespace {
void ScreenPixels(float& w, float& h) {
    w = 540;
    h = 960;
    if (engine::Engine* e = engine::Engine::Current()) {
        w = float(e->GetInput().ScreenWidth());
        h = float(e->GetInput().ScreenHeight());
    }
}
}  // namespace

// Covers destruction without a prior OnDestroy(); after one, g_owner is already null and nothing
// happens here.
CameraAwake::~CameraAwake() {
    if (g_owner == this) Reset();
}

void CameraAwake::Awake() {
    auto* cam = GetObject()->GetComponent<engine::Camera>();
    if (!cam) return;
    // This component sizes the camera; the engine's own fitting would size it twice.
    cam->m_fitDesign = false;
    if (!m_mainCamera) {
        m_mainCamera = cam;
        g_owner = this;
        // Must be saved before SetMainCamera() overwrites the camera's size. Each later fit then
        // starts from the original size instead of scaling an already scaled one.
        m_deviceSize = cam->m_orthographicSize;
        SetMainCamera();
    } else {
        SetOrthographicSize();
    }
}

void CameraAwake::OnDestroy() {
    if (g_owner == this) Reset();
}

void CameraAwake::Reset() {
    m_mainCamera = nullptr;
    g_owner = nullptr;
}

void CameraAwake::SetScreenSize(float width, float height) {
    SCREEN_WIDTH = width;
    SCREEN_HEIGHT = height;
    SetMainCamera();
}

void CameraAwake::SetMainCamera() {
    if (!m_mainCamera) return;
    float w, h;
    ScreenPixels(w, h);
    engine::CameraFit fit = engine::FitCamera(m_deviceSize, SCREEN_WIDTH, SCREEN_HEIGHT, w, h);
    m_mainCamera->m_orthographicSize = fit.orthographicSize;
    // Touch data gets the unfitted size together with the scale, so it has to be refreshed with
    // every new fit.
    QueTouch::SetCameraData(m_deviceSize, fit.scale, SCREEN_WIDTH / SCREEN_HEIGHT, SCREEN_WIDTH, SCREEN_HEIGHT);
}

void CameraAwake::SetOrthographicSize() {
    auto* cam = GetObject()->GetComponent<engine::Camera>();
    if (cam && m_mainCamera && cam != m_mainCamera) cam->m_orthographicSize = m_mainCamera->m_orthographicSize;
}

void CameraAwake::Register() { engine::Registry::Get().Register<CameraAwake>("CameraAwake"); }
