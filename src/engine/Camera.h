// The orthographic camera: half the visible height in world units. The first camera created is
// the main one, which the renderer and the pointer use.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// The design area in design units: what the main camera fits to the screen. The world's origin
// is its centre; automation and dumps give positions from its bottom-left corner.
constexpr float DESIGN_WIDTH = 540;
constexpr float DESIGN_HEIGHT = 960;
constexpr Vec2 DesignToWorld(Vec2 p) { return {p.x - DESIGN_WIDTH / 2, p.y - DESIGN_HEIGHT / 2}; }
constexpr Vec2 WorldToDesign(Vec2 p) { return {p.x + DESIGN_WIDTH / 2, p.y + DESIGN_HEIGHT / 2}; }

// How a design area fits a screen: s = min((screenW / screenH) / (designW / designH), 1), and the
// camera's size becomes deviceSize / s. A screen of the design shape or wider shows the full
// design height; a narrower one shows the full width with room above and below.
struct CameraFit {
    float scale;  // s
    float orthographicSize;
};
CameraFit FitCamera(float deviceSize, float designW, float designH, float screenW, float screenH);

class Camera : public Component {
public:
    static void Register();
    Camera();
    ~Camera() override;
    static Camera* Main();

    void Awake() override;
    void OnDestroy() override;

    float m_orthographicSize = 480;  // as set in the scene
    // When set, the size is fitted to the screen every frame with FitCamera (design 540 x 960);
    // controllers that size the camera themselves turn it off.
    bool m_fitDesign = true;
    Color m_background = Color::Black();

    // The size in use this frame.
    float EffectiveSize(float screenW, float screenH) const;
};

}  // namespace engine
