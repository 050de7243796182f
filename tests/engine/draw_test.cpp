// Drawing: hierarchy order, hidden objects, colour and alpha, rotation, masks, sprites by address.
#include "TestSupport.h"

#include <vector>

#include "engine/Log.h"

#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/Sprites.h"
#include "engine/ui/Image.h"

using engine::Object;
using engine::Vec2;

namespace {

// Builds small scenes of coloured rectangles and reads the finished frame back pixel by pixel.
// Positions count from the centre of the parent with y upwards, while Pixel() counts from the
// bottom-left corner, so the centre of the root is at 270, 480.
class Draw : public test::EngineFixture {
protected:
    // Without a parent the rectangle becomes a root of the scene. The colour must be one that
    // Parse accepts, as its result is used unchecked.
    Object* Rect(Object* parent, const char* name, Vec2 pos, Vec2 size, const char* color) {
        Object* o = parent ? parent->AddChild(name) : m_engine->GetWorld().RootScene()->CreateRoot(name);
        o->SetLocalPosition(pos);
        o->SetSize(size);
        o->AddComponent<engine::Image>()->m_color = *engine::Color::Parse(color);
        return o;
    }
    // The pixel at design coordinates from the bottom-left corner, as 0xRRGGBB.
    uint32_t Pixel(int x, int y) {
        std::vector<uint32_t> px;
        EXPECT_TRUE(m_engine->GetRenderer()->ReadPixels(px));
        // The buffer starts with the top row, so y is turned over: y 0 is row 959. The mask drops
        // the alpha byte.
        return px[size_t(959 - y) * 540 + size_t(x)] & 0xFFFFFF;
    }
};

TEST_F(Draw, ChildrenDrawOverParentsAndHiddenObjectsNotAtAll) {
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#0000FF");
    Rect(back, "Front", {0, 0}, {100, 100}, "#FF0000");
    Object* hidden = Rect(back, "Hidden", {200, 0}, {100, 100}, "#00FF00");
    hidden->SetActive(false);
    m_engine->Draw();
    EXPECT_EQ(Pixel(270, 480), 0xFF0000u);
    // This is the middle of the place where the hidden green square would be, 200 units right of
    // the centre.
    EXPECT_EQ(Pixel(470, 480), 0x0000FFu);
    EXPECT_EQ(Pixel(10, 10), 0x0000FFu);
}

TEST_F(Draw, NothingUnderAnOpaqueFullScreenPictureIsDrawn) {
    Object* under = Rect(nullptr, "Under", {0, 0}, {100, 100}, "#0000FF");
    Object* cover = Rect(nullptr, "Cover", {0, 0}, {540, 960}, "#FF0000");
    Rect(nullptr, "Above", {0, 0}, {50, 50}, "#00FF00");
    m_engine->Draw();
    // Two calls, the cover and the square above it: "Under" is skipped because nothing of it could
    // show.
    EXPECT_EQ(m_engine->GetRenderer()->DrawCalls(), 2);
    EXPECT_EQ(Pixel(270, 480), 0x00FF00u);
    EXPECT_EQ(Pixel(10, 10), 0xFF0000u);
    // A cover that lets light through, or leaves a strip, hides nothing.
    cover->GetComponent<engine::Image>()->m_color.a = 0.5f;
    m_engine->Draw();
    EXPECT_EQ(m_engine->GetRenderer()->DrawCalls(), 3);
    cover->GetComponent<engine::Image>()->m_color.a = 1;
    // 900 of 960 units leave strips of 30 above and below, so the cover no longer hides the whole
    // screen even though it is opaque again.
    cover->SetSize({540, 900});
    m_engine->Draw();
    EXPECT_EQ(m_engine->GetRenderer()->DrawCalls(), 3);
    (void)under;
}

TEST_F(Draw, AlphaBlendsAndRotationTurnsTheRectangle) {
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Rect(back, "Half", {-150, 0}, {100, 100}, "#FFFFFF80");
    Object* bar = Rect(back, "Bar", {150, 0}, {200, 20}, "#FF0000");
    bar->SetLocalRotation(90);  // a tall bar now
    m_engine->Draw();
    uint32_t half = Pixel(120, 480);
    // Alpha 0x80 is 128 of 255; white at that strength over black gives about 128 in each channel,
    // and 2 is allowed for rounding.
    EXPECT_NEAR(int(half & 0xFF), 128, 2);
    EXPECT_EQ(Pixel(420, 560), 0xFF0000u);  // 80 units above the centre of the bar
    // Without the turn the bar would reach from x 320 to 520 and cover this point, so a rotation
    // that did nothing fails here.
    EXPECT_EQ(Pixel(490, 480), 0x000000u);  // beside it
}

TEST_F(Draw, PicturesTurnByWholeQuarterTurnsToo) {
    // Red top half, blue bottom half: where the red half points tells the turn.
    WriteAsset(
        "half.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="2" fill="#ff0000"/><rect y="2" width="4" height="2" fill="#0000ff"/></svg>)");
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Object* pic = Rect(back, "Pic", {0, 0}, {100, 100}, "#FFFFFF");
    pic->GetComponent<engine::Image>()->SetSprite("half.svg");
    struct Case {
        float degrees;
        int redX, redY;  // a point 30 units from the centre where the red half now lies
    } cases[] = {{0, 270, 510}, {90, 240, 480}, {180, 270, 450}, {270, 300, 480}, {-90, 300, 480}, {45, 270, 512}};
    // Positive angles turn anticlockwise: at 90 the red top half points left, to x 240. 270 and
    // -90 must look the same, and 45 is there so that a turn between the quarters is tried as
    // well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        pic->SetLocalRotation(c.degrees);
        // Waits for the picture to be loaded and rastered, which happens in the first case only;
        // afterwards Count() is no longer 0. The limit keeps a picture that never arrives from
        // hanging the test.
        for (int i = 0; i < 100 && m_engine->Sprites().Count() == 0; ++i) {
            m_engine->GetAssets().WaitIdle();
            m_engine->Frame();
        }
        m_engine->Draw();
        EXPECT_EQ(Pixel(c.redX, c.redY), 0xFF0000u);
        // The point mirrored through the centre lies in the other half, so it must be blue. This
        // tells a turned picture from a mirrored or plain red one.
        EXPECT_EQ(Pixel(540 - c.redX, 960 - c.redY), 0x0000FFu);
    }
}

TEST_F(Draw, GradientFractionsAreReadAsFractions) {
    // A bounding-box gradient from red at the top to blue at the bottom, written in fractions.
    WriteAsset(
        "grad.svg",
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient></defs><rect width="10" height="10" fill="url(#g)"/></svg>)svg");
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Rect(back, "Pic", {0, 0}, {200, 200}, "#FFFFFF")->GetComponent<engine::Image>()->SetSprite("grad.svg");
    for (int i = 0; i < 100 && m_engine->Sprites().Count() == 0; ++i) {
        m_engine->GetAssets().WaitIdle();
        m_engine->Frame();
    }
    m_engine->Draw();
    // The picture is 200 units tall, from y 380 to 580, so both points lie 5 units inside an edge,
    // where the gradient is almost pure.
    const uint32_t top = Pixel(270, 575), bottom = Pixel(270, 385);
    EXPECT_GT(top >> 16, 0xC0u) << std::hex << top;         // mostly red near the top
    EXPECT_GT(bottom & 0xFF, 0xC0u) << std::hex << bottom;  // mostly blue near the bottom
    // The coordinates become percentages, whether written as 0.5, .25 or 1 and with either kind of
    // quote, while a stop's offset is left alone.
    EXPECT_EQ(engine::FixGradientFractions(
                  R"(<radialGradient id="a" cx="0.5" r=".25" fx='1'><stop offset="0"/></radialGradient>)"),
              R"(<radialGradient id="a" cx="50%" r="25%" fx='100%'><stop offset="0"/></radialGradient>)");
    // Nothing may change here: with userSpaceOnUse the 30 is a length and not a fraction, and 40%
    // already has its sign.
    EXPECT_EQ(engine::FixGradientFractions(
                  R"(<linearGradient gradientUnits="userSpaceOnUse" x2="30"/><linearGradient x2="40%"/>)"),
              R"(<linearGradient gradientUnits="userSpaceOnUse" x2="30"/><linearGradient x2="40%"/>)");
}

TEST_F(Draw, MasksClipTheirChildren) {
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Object* view = Rect(back, "View", {0, 0}, {100, 100}, "#000000");
    // The mask is the view's own square, y 430 to 530. The content reaches up to 630, so without
    // clipping the point at y 600 would be green.
    view->AddComponent<engine::RectMask>();
    Rect(view, "Content", {0, 0}, {300, 300}, "#00FF00");
    m_engine->Draw();
    EXPECT_EQ(Pixel(270, 480), 0x00FF00u);
    EXPECT_EQ(Pixel(270, 600), 0x000000u);  // outside the mask
}

TEST_F(Draw, SpritesLoadLaterAndAreFreedWhenNobodyShowsThem) {
    // A 2 x 2 opaque red SVG.
    WriteAsset(
        "red.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"><rect width="2" height="2" fill="#ff0000"/></svg>)");
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Object* pic = Rect(back, "Pic", {0, 0}, {100, 100}, "#FFFFFF");
    pic->GetComponent<engine::Image>()->SetSprite("red.svg");
    m_engine->Frame();  // asks for the raster
    // One frame only asks for the picture and must not wait for it, so no sprite is there yet.
    EXPECT_EQ(m_engine->Sprites().Count(), 0u);
    for (int i = 0; i < 100 && m_engine->Sprites().Count() == 0; ++i) {
        m_engine->GetAssets().WaitIdle();
        m_engine->Frame();
    }
    ASSERT_EQ(m_engine->Sprites().Count(), 1u);
    EXPECT_EQ(Pixel(270, 480), 0xFF0000u);
    // Rasterised at the drawn size, not the picture's own.
    auto sp = m_engine->Sprites().Get("red.svg", 100, 100);
    ASSERT_TRUE(sp);
    // 100 pixels for 100 units, since one unit is one pixel on this screen; the natural size stays
    // the 2 x 2 of the file.
    EXPECT_EQ(sp->width, 100);
    EXPECT_EQ(sp->naturalSize, (Vec2{2, 2}));
    // The test's own handle is dropped so that it does not count as a user of the sprite while the
    // frames below wait for it to be freed.
    sp.reset();
    pic->Destroy();
    RunFrames(200);
    EXPECT_EQ(m_engine->Sprites().Count(), 0u);
}

TEST_F(Draw, AMissingPictureIsLoggedOnceAndDrawsNothing) {
    Object* back = Rect(nullptr, "Back", {0, 0}, {540, 960}, "#000000");
    Rect(back, "Pic", {0, 0}, {100, 100}, "#FFFFFF")->GetComponent<engine::Image>()->SetSprite("nope.svg");
    // The image stays on screen for 20 frames, so a failure that was not remembered would be
    // logged again and again.
    for (int i = 0; i < 20; ++i) {
        m_engine->GetAssets().WaitIdle();
        m_engine->Frame();
    }
    EXPECT_EQ(Pixel(270, 480), 0x000000u);
    int lines = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log lines that name the file.
    for (auto& l : engine::LogLines()) lines += l.find("nope.svg") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
