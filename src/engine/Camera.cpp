/*
 * Keeps the list of awoken cameras and works out how much of the world a camera shows. Awake adds
 * a camera, OnDestroy or the destructor removes it, and Main reads the front.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/Registry.h"

namespace engine {

namespace {
std::vector<Camera*> g_cameras;  // in creation order
}

CameraFit FitCamera(float deviceSize, float designW, float designH, float screenW, float screenH) {
    float developAspect = designW / designH;
    // A 1080 x 2400 screen with a 540 x 960 design gives 0.45 / 0.5625 = 0.8, so a size of 480
    // becomes 600.
    float ratio = screenH > 0 ? (screenW / screenH) / developAspect : 1.0f;
    float s = std::min(ratio, 1.0f);
    if (s <= 0) s = 1;
    return {s, deviceSize / s};
}

Camera::Camera() = default;

Camera::~Camera() { std::erase(g_cameras, this); }

// When the front camera goes, the next one awoken takes over; null with none.
Camera* Camera::Main() { return g_cameras.empty() ? nullptr : g_cameras.front(); }

void Camera::Awake() {
    if (std::find(g_cameras.begin(), g_cameras.end(), this) == g_cameras.end()) g_cameras.push_back(this);
}

void Camera::OnDestroy() { std::erase(g_cameras, this); }

float Camera::EffectiveSize(float screenW, float screenH) const {
    if (!m_fitDesign) return m_orthographicSize;
    return FitCamera(m_orthographicSize, DESIGN_WIDTH, DESIGN_HEIGHT, screenW, screenH).orthographicSize;
}

void Camera::Register() {
    Registry::Get()
        .Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::m_orthographicSize)
        .Field("fitDesign", &Camera::m_fitDesign)
        .Field("background", &Camera::m_background);
}

}  // namespace engine
