// Digit-image layouts: positions of the shown digits for alignments, gaps, equal widths and zeros.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "shell/QueNumberImage.h"

namespace {

// Checks where the digit images of a number end up. SetUp builds ten template digits under an
// inactive root and a holder that shows at most three digits; a test sets the holder's fields,
// calls SetNumber and reads the result. Layout turns the shown digits into strings, so a whole
// arrangement compares in one step.
class NumberImage : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        m_engine->GetWorld().CreateScene("Bare");
        engine::Scene* s = m_engine->GetWorld().RootScene();
        engine::Object* digits = s->CreateRoot("Digits");
        digits->SetActive(false);
        for (int v = 0; v <= 9; ++v) {
            engine::Object* d = digits->AddChild(std::to_string(v));
            // Digit 1 is narrow, the rest 20 wide.
            d->SetSize({v == 1 ? 8.0f : 20.0f, 30});
            d->AddComponent<engine::Image>()->m_sprite = "digit" + std::to_string(v);
        }
        engine::Object* holder = s->CreateRoot("Number");
        num = holder->AddComponent<QueNumberImage>();
        num->m_numberTemplate = digits;
        num->m_maxDigits = 3;
        num->m_space = 2;
        num->m_widthUnify = true;
    }
    // Shown digits from the ones digit up: "sprite@x".
    std::vector<std::string> Layout() {
        std::vector<std::string> out;
        for (engine::Object* o : num->m_numObjList) {
            // Index 0 is the ones digit and unused places come last, so the first inactive object
            // ends the number.
            if (!o->ActiveSelf()) break;
            char buf[64];
            std::snprintf(buf, sizeof buf, "%s@%g", o->GetComponent<engine::Image>()->m_sprite.c_str(),
                          o->LocalPosition().x);
            out.push_back(buf);
        }
        return out;
    }
    QueNumberImage* num = nullptr;
};

TEST_F(NumberImage, LayoutTable) {
    using V = std::vector<std::string>;
    // With equal widths each step is 20 + 2 = 22, so three digits span 64 and the ones digit is
    // centred at 64 - 10 = 54. Alignment 0 starts at the holder's origin, 1 centres on it and 2
    // ends there. A number above 999 shows as 999 and a negative one as 0.
    struct Case {
        int align;
        bool zero, unify;
        int number;
        V expect;
    } cases[] = {
        {0, false, true, 7, V{"digit7@10"}},
        {0, false, true, 105, V{"digit5@54", "digit0@32", "digit1@10"}},  // spans 0 .. 64
        {1, false, true, 105, V{"digit5@22", "digit0@0", "digit1@-22"}},  // spans -32 .. 32
        {2, false, true, 105, V{"digit5@-10", "digit0@-32", "digit1@-54"}},
        {0, true, true, 7, V{"digit7@54", "digit0@32", "digit0@10"}},
        {0, false, true, 1000, V{"digit9@54", "digit9@32", "digit9@10"}},
        {0, false, true, -5, V{"digit0@10"}},
        {0, false, true, 0, V{"digit0@10"}},
        // Own widths: 1 is 8 wide. 71: 20 + 2 + 8 = 30; ones at 30 - 4, tens at 30 - 8 - 2 - 10.
        {0, false, false, 71, V{"digit1@26", "digit7@10"}},
        {2, false, false, 17, V{"digit7@-10", "digit1@-26"}},
    };
    for (const Case& c : cases) {
        num->m_Align = static_cast<QueNumberImage::QueNumberImageClassDefine>(c.align);
        num->m_Zero = c.zero;
        num->m_widthUnify = c.unify;
        // One component serves all the cases, so going from 1000 to -5 also checks that two digits
        // are turned off again.
        num->SetNumber(c.number);
        EXPECT_EQ(Layout(), c.expect) << "align " << c.align << " zero " << c.zero << " unify " << c.unify << " number "
                                      << c.number;
    }
    EXPECT_EQ(num->m_maxNum, 999);
}

TEST_F(NumberImage, DigitsKeepTheSetOpacityAndSizes) {
    num->m_alpha = 0.5f;
    num->SetNumber(71);
    EXPECT_FLOAT_EQ(num->m_numObjList[0]->GetComponent<engine::Image>()->m_color.a, 0.5f);
    // The ones digit of 71 keeps its own width of 8 although equal widths are on; that setting
    // changes only the spacing.
    EXPECT_FLOAT_EQ(num->m_numObjList[0]->Size().x, 8);
    Frames(1);
    num->m_alpha = 0.25f;
    // A new opacity needs no SetNumber call, as the next frame applies it.
    Frames(1);
    EXPECT_FLOAT_EQ(num->m_numObjList[1]->GetComponent<engine::Image>()->m_color.a, 0.25f);
    EXPECT_FALSE(num->m_numObjList[2]->ActiveSelf());
    EXPECT_TRUE(num->m_numObjList[0]->ActiveInHierarchy());
}

}  // namespace
