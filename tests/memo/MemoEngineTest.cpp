// The engine pieces under the memo pad: a pixel buffer shown through a streaming texture, and a
// subtree of the world drawn into an offscreen target and read back; and the panel itself, drawn
// over a room that its see-through page must let through.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/Registration.h"
#include "engine/Assets.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/RenderTarget.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/Memo.h"

namespace {

using engine::RawImage;

uint32_t ScreenAt(engine::Engine& e, int x, int yFromTop) {
    std::vector<uint32_t> px;
    e.GetRenderer()->ReadPixels(px);
    return px[size_t(yFromTop) * e.GetRenderer()->Width() + x] & 0xFFFFFF;  // ARGB without alpha
}

TEST(RawImage, ShowsItsBufferBottomRowFirstAndFollowsApply) {
    engine::Engine e;
    engine::Scene* s = e.GetWorld().CreateScene("Root");
    engine::Object* o = s->CreateRoot("Canvas");
    o->SetSize({540, 960});
    auto* img = o->AddComponent<RawImage>();
    img->Create(2, 2, RawImage::Pack(0, 0, 255, 255));
    img->Pixels()[0] = RawImage::Pack(255, 0, 0, 255);  // bottom-left
    img->Apply();
    e.Frame();
    EXPECT_EQ(ScreenAt(e, 10, 950), 0xFF0000u) << "bottom-left is red";
    EXPECT_EQ(ScreenAt(e, 10, 10), 0x0000FFu) << "top-left is blue";
    img->Pixels()[0] = RawImage::Pack(0, 255, 0, 255);
    img->Apply();
    e.Frame();
    EXPECT_EQ(ScreenAt(e, 10, 950), 0x00FF00u);
}

TEST(RawImage, ReadsAPngBottomRowFirst) {
    engine::Engine e;
    engine::Object o("Page");
    auto* img = o.AddComponent<RawImage>();
    img->m_texture = "art/memo/page.png";
    ASSERT_TRUE(img->LoadPixels());
    EXPECT_EQ(img->PixelWidth(), 480);
    EXPECT_EQ(img->PixelHeight(), 600);
    uint8_t r, g, b, a;
    // The page's top row is plain paper; its 40th row from the top is a rule.
    RawImage::Unpack(img->Pixels()[size_t(599) * 480 + 200], r, g, b, a);
    EXPECT_EQ(r, 244);
    RawImage::Unpack(img->Pixels()[size_t(600 - 40) * 480 + 200], r, g, b, a);
    EXPECT_EQ(r, 214);
    EXPECT_EQ(a, 255);
}

TEST(RenderTarget, DrawsASubtreeAtItsOwnScaleAndLeavesTheScreenAlone) {
    engine::Engine e;
    engine::Scene* s = e.GetWorld().CreateScene("Root");
    engine::Object* room = s->CreateRoot("Room");
    room->SetSize({100, 100});
    room->AddComponent<engine::Image>()->SetColor({1, 0, 0, 1});
    engine::Object* spot = room->AddChild("Spot");
    spot->SetLocalPosition({25, 25});
    spot->SetSize({50, 50});
    spot->AddComponent<engine::Image>()->SetColor({0, 0, 1, 1});
    engine::Object* hidden = room->AddChild("Skipped");
    hidden->SetLocalPosition({-25, -25});
    hidden->SetSize({50, 50});
    hidden->AddComponent<engine::Image>()->SetColor({0, 1, 0, 1});
    e.Frame();
    uint32_t before = ScreenAt(e, 270, 480);

    // A 20 x 20 target showing the world square (-50, -50)..(50, 50): 5 units a pixel.
    std::vector<uint32_t> out;
    ASSERT_TRUE(
        engine::RenderSubtree(*e.GetRenderer(), room, {hidden}, {-50, -50, 100, 100}, 20, 20, {0, 0, 0, 1}, out));
    ASSERT_EQ(out.size(), 400u);
    auto at = [&](int x, int y) {
        uint8_t r, g, b, a;
        RawImage::Unpack(out[size_t(y) * 20 + x], r, g, b, a);
        return (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
    };
    EXPECT_EQ(at(2, 2), 0xFF0000u) << "bottom-left: the room, the skipped child left out";
    EXPECT_EQ(at(17, 17), 0x0000FFu) << "top-right: the spot";
    EXPECT_EQ(at(17, 2), 0xFF0000u);

    // The whole world through the component, at a tenth of the area.
    engine::Object* cam = s->CreateRoot("Camera");
    cam->SetSize({10, 10});
    cam->SetLocalPosition({25, 25});
    auto* rt = cam->AddComponent<engine::RenderTexture>();
    rt->m_pixelWidth = rt->m_pixelHeight = 4;
    ASSERT_TRUE(rt->Render(out));
    ASSERT_EQ(out.size(), 16u);
    uint8_t r, g, b, a;
    RawImage::Unpack(out[5], r, g, b, a);
    EXPECT_EQ(b, 255) << "the camera looks at the spot";
    EXPECT_EQ(r, 0);
    e.Frame();
    EXPECT_EQ(ScreenAt(e, 270, 480), before) << "the screen draws as before";
}

TEST(MemoPanel, TheSeeThroughPageShowsTheRoomBehindThePanel) {
    static const bool registered = (app::RegisterAllComponents(), true);
    (void)registered;
    engine::Engine e;
    engine::Scene* s = e.GetWorld().CreateScene("Root");
    engine::Object* room = s->CreateRoot("Room");
    room->SetSize({540, 960});
    auto* wall = room->AddComponent<engine::Image>();
    auto load = e.GetAssets().Instantiate("Memo");
    for (int i = 0; i < 2000 && !load->IsDone(); ++i) {
        e.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->Succeeded() && load->Result());
    Memo* memo = load->Result()->GetComponent<Memo>();
    ASSERT_TRUE(memo);
    memo->MemoStart();
    for (int i = 0; i < 60; ++i) e.Frame();
    e.GetAssets().WaitIdle();
    // The middle of the page, in screen pixels from the top (the page sits 56 units above centre).
    auto page = [&] {
        e.Frame();
        return ScreenAt(e, 270, 480 - 56 - 100);
    };
    for (bool seeThrough : {false, true}) {
        wall->SetColor({1, 0, 0, 1});
        const uint32_t overRed = page();
        wall->SetColor({0, 0, 1, 1});
        const uint32_t overBlue = page();
        if (seeThrough) {
            EXPECT_GT(overRed >> 16, (overBlue >> 16) + 40) << std::hex << overRed << " " << overBlue;
            EXPECT_GT(overBlue & 0xFF, (overRed & 0xFF) + 40) << std::hex << overRed << " " << overBlue;
        } else {
            EXPECT_EQ(overRed, overBlue) << "an opaque page hides the room";
            memo->OnAlphaChange();
        }
    }
}

}  // namespace
