// CameraAwake: sizes the main camera so the whole design area shows on any screen shape, and
// hands the scale to the touch functions; later cameras copy the main camera's size.
#pragma once

#include "engine/Component.h"

namespace engine {
class Camera;
}

class CameraAwake : public engine::Component {
public:
    static void Register();
    ~CameraAwake() override;
    void Awake() override;
    void OnDestroy() override;

    static void SetScreenSize(float width, float height);
    static void SetMainCamera();
    void SetOrthographicSize();
    // Forgets the main camera (tests that build several engines).
    static void Reset();

    static engine::Camera* m_mainCamera;
    static float m_deviceSize;
    static float SCREEN_WIDTH;
    static float SCREEN_HEIGHT;

private:
    static CameraAwake* g_owner;
};
