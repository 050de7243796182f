// The choice buttons (captions, the pick reported once the closing animation has ended), the
// characters (faces, animations behind "Start" + n, the alpha fade) and the memory vignette.
#include <gtest/gtest.h>

#include <memory>

#include <SDL_image.h>

#include "ScriptTestSupport.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "script/CeapChara.h"
#include "script/QueScript.h"
#include "script/QueScriptSelectButton.h"

namespace {

// Runs the parts in an engine without rendering, with components on objects of one empty scene.
// scene belongs to the world of e and is valid only while e lives.
class WindowParts : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetLogEcho(false);
        engine::EngineOptions o;
        o.render = false;
        o.assetDir = std::string(LOCKBOX_SOURCE_DIR) + "/assets";
        e = std::make_unique<engine::Engine>(o);
        scene = e->GetWorld().CreateScene("Test");
    }
    std::shared_ptr<const engine::AnimatorController> Controller(const std::string& json) {
        std::string error;
        auto c = engine::AnimatorController::Parse(json, "test", error);
        EXPECT_TRUE(c) << error;
        return c;
    }
    std::unique_ptr<engine::Engine> e;
    engine::Scene* scene = nullptr;
};

// Buttons: "Button" > 0 opens, 0 closes over 0.2 s.
const char* kButtonController = R"({
  "parameters": [{"name": "Button", "type": "int"}],
  "clips": {"Close": {"length": 0.2, "tracks": [{"path": "", "property": "scale", "keys": [[0, 1], [0.2, 0.5]]}]}},
  "layers": [{"states": [
    {"name": "Hidden", "transitions": [{"to": "Shown", "conditions": [{"param": "Button", "greater": 0}]}]},
    {"name": "Shown", "transitions": [{"to": "Close", "conditions": [{"param": "Button", "equals": 0}]}]},
    {"name": "Close", "clip": "Close", "transitions": [{"to": "Hidden", "exitTime": 1}]}
  ]}]})";

// The pick goes from OnClick to the script only after the Close clip: OnClick sets Button to 0,
// the animator moves from Shown to Close, and the report comes once that has played. The script's
// sound request serves as the sign that it has arrived.
TEST_F(WindowParts, ChoiceCaptionsAndAPickReportedOnceAfterTheClosingAnimation) {
    engine::Object* root = scene->CreateRoot("SelectButton");
    auto* buttons = root->AddComponent<QueScriptSelectButton>();
    auto* anim = root->AddComponent<engine::Animator>();
    anim->SetController(Controller(kButtonController));
    for (int i = 0; i < 3; ++i) {
        auto* t = root->AddChild("Caption" + std::to_string(i))->AddComponent<engine::Text>();
        t->SetText("old" + std::to_string(i));
        buttons->m_buttonText.push_back(t);
    }
    engine::Object* scriptObj = scene->CreateRoot("Script");
    auto* script = scriptObj->AddComponent<QueScript>();
    std::vector<std::vector<int32_t>> sounds;
    script->SetSeFunc([&](std::span<const int32_t> r, void*) {
        sounds.emplace_back(r.begin(), r.end());
        return 0;
    });
    buttons->SetScript(script);
    e->Frame();

    buttons->StartButton({"The door", "The window"});
    EXPECT_EQ(buttons->m_buttonText[0]->GetText(), "The door");
    EXPECT_EQ(buttons->m_buttonText[1]->GetText(), "The window");
    EXPECT_EQ(buttons->m_buttonText[2]->GetText(), "old2");
    // The reading inside the ruby tag is dropped; a tag that is never closed is left as plain
    // text.
    buttons->StartButton({"<ruby=とびら>扉</ruby>を<ruby=あ>開</ruby>ける", "<ruby=x"});
    EXPECT_EQ(buttons->m_buttonText[0]->GetText(), "扉を開ける") << "captions show the base only";
    EXPECT_EQ(buttons->m_buttonText[1]->GetText(), "<ruby=x");
    buttons->StartButton({"The door", "The window"});
    // Button holds the number of captions, 2, which meets the controller's "greater than 0". Shown
    // is already reached here, with no frame run since StartButton.
    EXPECT_EQ(anim->GetInteger("Button"), 2);
    EXPECT_EQ(anim->GetCurrentStateName(0), "Shown");
    e->Frame();

    buttons->OnClick(0);
    buttons->OnClick(1);  // a second press before the report replaces the first
    EXPECT_EQ(anim->GetInteger("Button"), 0);
    int frames = 0;
    // Until the sound comes, m_selectButtonNo must keep its starting 0; the limit of 60 frames
    // ends the loop if no report is made.
    while (sounds.empty() && frames < 60) {
        e->Frame();
        ++frames;
        if (sounds.empty()) { EXPECT_EQ(script->m_selectButtonNo, 0) << "reported early in frame " << frames; }
    }
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0], (std::vector<int32_t>{QueScript::BUTTON_SELECT_SE, 1}));
    EXPECT_EQ(script->m_selectButtonNo, 1);
    EXPECT_GE(frames, 12) << "the 0.2 s closing clip plays first";
    for (int i = 0; i < 10; ++i) e->Frame();
    EXPECT_EQ(sounds.size(), 1u) << "exactly once";
}

// There is no Animator on the object, so there is no closing animation to wait for.
TEST_F(WindowParts, WithoutAWorkingAnimatorThePickIsReportedInTheNextFrame) {
    engine::Object* root = scene->CreateRoot("SelectButton");
    auto* buttons = root->AddComponent<QueScriptSelectButton>();
    auto* script = scene->CreateRoot("Script")->AddComponent<QueScript>();
    buttons->SetScript(script);
    e->Frame();
    // -1 is no button's number, so a report in the first frame would show.
    script->m_selectButtonNo = -1;
    buttons->OnClick(2);
    e->Frame();  // the pick's own frame is skipped
    EXPECT_EQ(script->m_selectButtonNo, -1);
    e->Frame();
    EXPECT_EQ(script->m_selectButtonNo, 2);
}

// A character: root with the animator, first child "Body" with the face node below it.
engine::Object* MakeChara(engine::Scene* scene, int faces, bool ceap) {
    engine::Object* root = scene->CreateRoot("Chara");
    root->SetLocalPosition({30, -40});
    engine::Object* body = root->AddChild("Body");
    body->AddComponent<engine::Image>();
    engine::Object* node = body->AddChild("Head")->AddChild("face");
    for (int i = 1; i <= faces; ++i) node->AddChild("face" + std::to_string(i))->AddComponent<engine::Image>();
    if (ceap) root->AddComponent<CeapChara>();
    else root->AddComponent<QueScriptChara>();
    return root;
}

TEST_F(WindowParts, FacesShowExactlyOneAndOutOfRangeHidesAll) {
    engine::Object* root = MakeChara(scene, 7, false);
    e->Frame();
    auto* c = root->GetComponent<QueScriptChara>();
    // The seven faces are numbered from 1 and 0 counts as well, hence 8.
    EXPECT_EQ(c->FaceCount(), 8);
    EXPECT_EQ(c->ShownFace(), 1) << "face 1 when it starts";
    EXPECT_FLOAT_EQ(c->GetX(), 30);
    EXPECT_FLOAT_EQ(c->GetY(), -40);
    // 0 falls back to face 1; negative numbers and those past the last face show none, and
    // ShownFace is then 0.
    struct Case {
        int no, shown;
    } cases[] = {{3, 3}, {0, 1}, {-1, 0}, {9, 0}, {7, 7}, {8, 0}};
    for (const Case& k : cases) {
        c->SetFace(k.no);
        EXPECT_EQ(c->ShownFace(), k.shown) << "SetFace(" << k.no << ")";
        // Counts the nodes that are really active, since ShownFace alone would not reveal a second
        // visible face.
        int active = 0;
        for (auto& f : root->Find("Body/Head/face")->Children()) active += f->ActiveSelf();
        EXPECT_EQ(active, k.shown ? 1 : 0) << "SetFace(" << k.no << ")";
    }
    // With ten faces the count and the upper limit follow the child nodes, so 10 is valid here
    // though 8 was not above.
    engine::Object* ten = MakeChara(scene, 10, false);
    e->Frame();
    auto* c10 = ten->GetComponent<QueScriptChara>();
    EXPECT_EQ(c10->FaceCount(), 11);
    c10->SetFace(10);
    EXPECT_EQ(c10->ShownFace(), 10);

    // Hides the Body child; the position is set on the root, so it can still change while hidden.
    c->SetVisible(false);
    EXPECT_FALSE(root->Find("Body")->ActiveSelf());
    c->SetX(-120);
    c->SetY(-150);
    EXPECT_EQ(root->LocalPosition().x, -120);
    EXPECT_EQ(root->LocalPosition().y, -150);
}

// SetAnim(n) fires the trigger "Start" + n, and CheckAnim(n) looks at layer n - 1: 2 starts Bow on
// layer 1 and leaves layer 0 in Idle. For ten frames after that a check is true whatever the layer
// does, so a script that checks at once does not take the animation as over before it has begun.
TEST_F(WindowParts, AnimationCountsAsRunningTenFramesThenFollowsItsLayer) {
    engine::Object* root = MakeChara(scene, 7, false);
    auto* anim = root->AddComponent<engine::Animator>();
    anim->SetController(Controller(R"({
      "parameters": [{"name": "Start1", "type": "trigger"}, {"name": "Start2", "type": "trigger"}],
      "clips": {"Hop": {"length": 0.05, "tracks": [{"path": "Body", "property": "position", "keys": [[0, [0, 0]], [0.05, [0, 10]]]}]},
                "Bow": {"length": 1.0, "tracks": [{"path": "Body", "property": "rotation", "keys": [[0, 0], [1, 10]]}]}},
      "layers": [
        {"states": [{"name": "Idle"}, {"name": "Hop", "clip": "Hop"}], "anyState": [{"to": "Hop", "conditions": [{"param": "Start1"}]}]},
        {"states": [{"name": "Idle"}, {"name": "Bow", "clip": "Bow"}], "anyState": [{"to": "Bow", "conditions": [{"param": "Start2"}]}]}
      ]})"));
    e->Frame();
    auto* c = root->GetComponent<QueScriptChara>();
    EXPECT_FALSE(c->CheckAnim(1));
    c->SetAnim(2);
    EXPECT_EQ(anim->GetCurrentStateName(1), "Bow");
    EXPECT_EQ(anim->GetCurrentStateName(0), "Idle");
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(c->CheckAnim(1)) << "frame " << i << ": layer 0 is idle, but the trigger just fired";
        e->Frame();
    }
    EXPECT_FALSE(c->CheckAnim(1)) << "layer 0 never left Idle";
    EXPECT_TRUE(c->CheckAnim(2)) << "the bow lasts a second";
    EXPECT_FALSE(c->CheckAnim(3)) << "no third layer";
    // 70 frames in all, about 1.17 s, are more than the 1 s of Bow.
    for (int i = 0; i < 60; ++i) e->Frame();
    EXPECT_FALSE(c->CheckAnim(2));
}

TEST_F(WindowParts, AlphaFadeStartsFromThePreviousTargetAndATapFinishesIt) {
    engine::Object* root = MakeChara(scene, 7, true);
    e->Frame();
    auto* c = root->GetComponent<CeapChara>();
    auto* body = root->Find("Body")->GetComponent<engine::Image>();
    auto* face3 = root->Find("Body/Head/face/face3")->GetComponent<engine::Image>();
    // A colour other than white shows that the fade touches alpha alone.
    body->SetColor({0.5f, 0.25f, 1, 1});
    const float dt = 1 / 60.0f;

    c->SetAlpha(0.5f, 1, 0);
    // Half of the 1 s fade from 1 to 0.5 gives 0.75.
    for (int i = 0; i < 30; ++i) e->Frame();
    EXPECT_NEAR(body->m_color.a, 0.75f, 0.02f);
    // Going from 0.5 to 0 in half a second is 1 per second, so one frame takes off dt. Starting
    // from the 0.75 on screen would give about 0.725 and fail.
    c->SetAlpha(0, 0.5f, 0);  // from 0.5, the earlier target
    e->Frame();
    EXPECT_NEAR(body->m_color.a, 0.5f - dt, 0.02f);
    EXPECT_FLOAT_EQ(body->m_color.r, 0.5f) << "colour kept";
    EXPECT_FLOAT_EQ(face3->m_color.a, body->m_color.a) << "hidden faces fade too";
    // The tap sets the target at once; no frame runs before the check.
    c->TextSkip();
    EXPECT_FLOAT_EQ(body->m_color.a, 0);

    c->SetAlpha(1, 0, 0);
    e->Frame();
    EXPECT_FLOAT_EQ(body->m_color.a, 1) << "a fade of no time is done in its first frame";

    c->SetAlpha(0, 1, 0.5f);  // waits half a second, then fades for one
    // 29 frames are 0.483 s, still within the wait. After 60 more, 1.483 s have passed, 0.983 s of
    // them fading, which leaves about 0.017.
    for (int i = 0; i < 29; ++i) e->Frame();
    EXPECT_FLOAT_EQ(body->m_color.a, 1);
    for (int i = 0; i < 60; ++i) e->Frame();
    EXPECT_NEAR(body->m_color.a, 0.02f, 0.03f);
}

// The memory vignette (function 21) is a soft sepia wash: where the characters stand, the room and
// the faces stay clearly visible; only the corners darken.
TEST(ScriptArt, TheMemoryVignetteLeavesTheCharactersVisible) {
    SDL_RWops* rw = SDL_RWFromFile(LOCKBOX_SOURCE_DIR "/assets/art/script/mask.svg", "rb");
    ASSERT_TRUE(rw);
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, 540, 960);
    // IMG_LoadSizedSVG_RW does not close the stream, so it is closed here, before the result is
    // checked.
    SDL_RWclose(rw);
    ASSERT_TRUE(raw);
    // RGBA32 puts the bytes in the order R, G, B, A on every platform, so alpha is byte 3 of each
    // pixel.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_TRUE(s && s->w == 540 && s->h == 960);
    // Rows are stepped by pitch, their length in bytes, which may be more than 4 times the width.
    // On the 0 to 255 scale the limits below are under 89.25 at the characters, under 51 in the
    // middle and over 127.5 in the corner.
    auto alpha = [&](int x, int yFromTop) {
        return static_cast<const uint8_t*>(s->pixels)[yFromTop * s->pitch + x * 4 + 3];
    };
    // The characters' faces and bodies (Haru at x 150, the Phantom at 410; y from the top).
    for (int x : {150, 410})
        for (int y : {520, 620, 720}) EXPECT_LT(alpha(x, y), 0.35 * 255) << "at " << x << ", " << y;
    EXPECT_LT(alpha(270, 440), 0.2 * 255) << "the middle";
    EXPECT_GT(alpha(4, 4), 0.5 * 255) << "a corner";
    SDL_FreeSurface(s);
}

}  // namespace
