// Camera sizing on screen shapes, and the touch functions' queries and conversions.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/Camera.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "shell/CameraAwake.h"
#include "shell/QueTouch.h"

namespace {

// Checks that the camera's size adapts to the screen's shape, and that touch and object positions
// convert to match. A test makes a bare scene, adds cameras with AddCamera, gives the input its
// pixel size and then calls CameraAwake::SetScreenSize with the design size. The results land in
// static members of CameraAwake and QueTouch, so they are not tied to one camera object.
class CameraTouch : public ShellFixture {
protected:
    engine::Camera* AddCamera(const char* name, float size) {
        engine::Object* o = m_engine->GetWorld().RootScene()->CreateRoot(name);
        auto* cam = o->AddComponent<engine::Camera>();
        cam->m_orthographicSize = size;
        o->AddComponent<CameraAwake>();
        return cam;
    }
};

TEST_F(CameraTouch, ScreenShapesAndPositions) {
    m_engine->GetWorld().CreateScene("Bare");
    struct Case {
        // Against 540 x 960, a 1080 x 2400 screen has ratios 2 and 2.5: scale 2 / 2.5 = 0.8, size
        // 480 / 0.8 = 600, and the 120 extra units below move y from 200 to 80. At 1536 x 2048 the
        // view is 720 units wide, so 90 extra units at the left move x from 100 to 10.
        int w, h;
        float scale, size;
        engine::Vec2 screenPos;  // ChangeScreenPos of (100, 200)
    } cases[] = {
        {1080, 2400, 0.8f, 600, {100, 80}},  // narrower: room above and below
        {1536, 2048, 1.0f, 480, {10, 200}},  // wider: room at the sides
        {540, 960, 1.0f, 480, {100, 200}},
    };
    engine::Camera* cam = AddCamera("Main", 480);
    EXPECT_FALSE(cam->m_fitDesign);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        m_engine->GetInput().SetScreenSize(c.w, c.h);
        // The input must know the pixel size first, because this call gets the same design size in
        // every case.
        CameraAwake::SetScreenSize(540, 960);
        EXPECT_FLOAT_EQ(QueTouch::m_cameraDeviceScale, c.scale);
        EXPECT_FLOAT_EQ(cam->m_orthographicSize, c.size);
        EXPECT_FLOAT_EQ(QueTouch::m_CameraSize, 480);
        engine::Vec2 p = QueTouch::ChangeScreenPos({100, 200});
        EXPECT_NEAR(p.x, c.screenPos.x, 1e-3);
        EXPECT_NEAR(p.y, c.screenPos.y, 1e-3);
    }
    // A later camera copies the main camera's size; the main camera stays the first.
    engine::Camera* second = AddCamera("Second", 100);
    EXPECT_FLOAT_EQ(second->m_orthographicSize, cam->m_orthographicSize);
    EXPECT_EQ(CameraAwake::m_mainCamera, cam);
}

TEST_F(CameraTouch, TouchQueries) {
    m_engine->GetWorld().CreateScene("Bare");
    AddCamera("Main", 480);
    m_engine->GetInput().SetScreenSize(1080, 2400);
    CameraAwake::SetScreenSize(540, 960);
    int step = 0;
    // Presses are made inside the frame, since a new touch counts as new only in the frame it
    // starts. Nothing releases the mouse, so it is still held in step 2.
    m_engine->AddInputHook([&](engine::Engine& e) {
        if (step == 1) {
            e.GetInput().MouseMove({200, 400});
            e.GetInput().MouseButton(0, true);
        }
        if (step == 3) e.GetInput().TouchDown(2, {540, 1200});
    });
    step = 1;
    m_engine->Frame();
    EXPECT_TRUE(QueTouch::IsTouch());
    EXPECT_TRUE(QueTouch::IsTouch(-1));
    EXPECT_FALSE(QueTouch::IsTouch(-2));
    // k = 480 * 2 / 2400 / 0.8 = 0.5 world units per pixel.
    engine::Vec2 m = QueTouch::GetTouchPos(-1);
    EXPECT_FLOAT_EQ(m.x, 100);
    EXPECT_FLOAT_EQ(m.y, 200);
    step = 2;
    m_engine->Frame();
    EXPECT_FALSE(QueTouch::IsTouch());  // only in the frame it went down
    EXPECT_TRUE(QueTouch::IsTouch(-1));
    step = 3;
    m_engine->Frame();
    EXPECT_TRUE(QueTouch::IsTouch());
    EXPECT_TRUE(QueTouch::IsTouch(2));
    EXPECT_FALSE(QueTouch::IsTouch(5));
    // An id that is not down gives (0, 0), which looks like a touch in the corner, so IsTouch has
    // to be asked as well.
    engine::Vec2 none = QueTouch::GetTouchPos(5);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    engine::Vec2 t = QueTouch::GetTouchPos(2);
    EXPECT_FLOAT_EQ(t.x, 270);
    EXPECT_FLOAT_EQ(t.y, 600);

    engine::Object* o = m_engine->GetWorld().RootScene()->CreateRoot("Thing");
    o->SetLocalPosition({-70, 100});
    engine::Vec2 g = QueTouch::ChangeGamePos(o);
    // World zero is the centre of the design area: -70 + 270 = 200 and 100 + 480 = 580.
    EXPECT_FLOAT_EQ(g.x, 200);
    EXPECT_FLOAT_EQ(g.y, 580);
}

}  // namespace
