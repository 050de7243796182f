// The house banner against the reference server: the description, the picture, the missing
// "google" key, a stop while the picture is on its way, and its place at the top of the screen.
#include "net/MyBanner.h"

#include "NetFixture.h"
#include "engine/Log.h"
#include "engine/ui/RawImage.h"
#include "net/QueHttp.h"

namespace {

// Runs the house banner against the in-process server and checks its phase, its success flag, the
// picture object and both the server's and the engine's logs. SetUp puts the HTTP component and
// the banner on one object and the picture on a child. A test then sets its faults, calls
// BannerStart and steps frames until the phase settles. The placing test needs none of this and
// calls two static functions.
class MyBannerTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        engine::Object* o = NewObject("MyBannerCanvas");
        o->SetSize({240, 64});
        o->AddComponent<QueHttp>();
        m_banner = o->AddComponent<MyBanner>();
        m_img = o->AddChild("MyBannerImage");
        // Hidden at first, so a test that finds it active knows that the banner turned it on.
        m_img->SetActive(false);
        m_img->AddComponent<engine::RawImage>();
        m_engine->Frame();  // Start
    }
    void Run() {
        // 0 and 4 are the phases in which the banner rests; 3 is the wait for the picture. A
        // timeout here ends only this helper, and the calling test goes on to its own checks.
        ASSERT_TRUE(Until([&] { return m_banner->m_phase == 0 || m_banner->m_phase == 4; }));
    }
    MyBanner* m_banner = nullptr;
    engine::Object* m_img = nullptr;
};

TEST_F(MyBannerTest, ShowsThePictureAndOpensTheStoreLink) {
    m_banner->BannerStart("Lockbox27", true, false);
    Run();
    EXPECT_TRUE(m_banner->IsSuccess());
    EXPECT_TRUE(m_img->ActiveSelf());
    auto* img = m_img->GetComponent<engine::RawImage>();
    EXPECT_EQ(img->PixelWidth(), 480);
    EXPECT_EQ(img->PixelHeight(), 128);
    const auto log = m_server->Log();
    // One request for the description, then one for the picture it names, in that order.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].route, "banner");
    EXPECT_NE(log[0].query.find("TYPE=myBanner&ID=Lockbox27&LANG=EN&t=-"), std::string::npos) << log[0].query;
    EXPECT_EQ(log[1].path, "/adv/zuvia/images/banner01.png");
    m_banner->OnClick();
    EXPECT_NE(engine::platform::OpenedURLs().back().find("details?id=example.lockbox.escape02"), std::string::npos);
    m_banner->BannerStop();
    EXPECT_TRUE(m_banner->IsStop());
    EXPECT_FALSE(m_img->ActiveSelf());
}

TEST_F(MyBannerTest, FailuresStopItWithTheirLogLine) {
    const struct {
        const char* name;
        std::vector<std::string> faults;
        bool google;
        const char* line;
    } cases[] = {
        {"no google key, even for the general link",
         {R"(banner:body={"banner": "images/banner01.png", "url": "u"})"},
         false,
         "Banner Error"},
        {"not an object", {"banner:body=[]"}, true, "Banner Result Error:"},
        {"request failed", {"banner:fail=1"}, true, "Banner Result Error:http://"},
        {"picture missing",
         {R"(banner:body={"banner": "images/none.png", "url": "u", "google": "g"})"},
         true,
         "Banner Image Error"},
        {"picture not a picture", {"picture:body=GIF89a but not really"}, true, "Banner Image Error"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, because two of them expect the same line and the earlier one
        // would satisfy the later check.
        engine::ClearLog();
        Faults(c.faults);
        m_banner->BannerStart("Lockbox27", c.google, false);
        Run();
        EXPECT_TRUE(m_banner->IsStop());
        EXPECT_FALSE(m_banner->IsSuccess());
        EXPECT_FALSE(m_img->ActiveSelf());
        EXPECT_TRUE(engine::LogContains(c.line));
    }
    // The address in the log is the request's without its time parameter.
    EXPECT_FALSE(engine::LogContains("&t="));
}

TEST_F(MyBannerTest, StopWhileThePictureIsOnItsWay) {
    Faults({"picture:delay=300"});
    m_banner->BannerStart("Lockbox27", true, false);
    ASSERT_TRUE(Until([&] { return m_banner->m_phase == 3; }));
    m_banner->BannerStop();
    ASSERT_TRUE(Until([&] { return m_server->CountRoute("picture") == 1; }));
    // The server has the request by now, and half a second outlasts its 300 ms delay. The late
    // picture has time to arrive, and it must not undo the stop.
    RunFor(0.5);
    EXPECT_TRUE(m_banner->IsStop());
    EXPECT_FALSE(m_banner->IsSuccess());
    EXPECT_FALSE(m_img->ActiveSelf());
}

TEST(MyBannerPlace, TopOfTheVisibleArea) {
    // A phone taller than 9:16 shows more height; a tablet shows the design height.
    const float tall = MyBanner::VisibleHeight(1080, 2160, 540, 960, 960);
    // Fitted to a width of 540, the screen shows 540 * 2160 / 1080 = 1080 units. Its top edge is
    // 540 above the centre, and a banner 100 high has its middle 50 below that, at 490.
    EXPECT_FLOAT_EQ(tall, 1080);
    EXPECT_FLOAT_EQ(MyBanner::TopY(tall, 100), 490);
    const float tablet = MyBanner::VisibleHeight(1536, 2048, 540, 960, 960);
    // By width alone this would be 540 * 2048 / 1536 = 720, less than the design height, so 960
    // holds; the banner's middle is then at 480 - 50 = 430.
    EXPECT_FLOAT_EQ(tablet, 960);
    EXPECT_FLOAT_EQ(MyBanner::TopY(tablet, 100), 430);
}

}  // namespace
