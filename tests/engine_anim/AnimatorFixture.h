// Test fixture: an animator on a scene object, stepped by engine frames of a fixed 1/64 s.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/anim/Animator.h"

namespace engine::test {

// A power of two, so that frame times add up exactly.
constexpr float kDt = 1.0f / 64;

class AnimatorFixture : public ::testing::Test {
protected:
    static EngineOptions Options() {
        EngineOptions o;
        o.headless = true;
        o.render = false;
        o.fixedDt = kDt;
        return o;
    }
    AnimatorFixture() : e(Options()) {
        root = e.GetWorld().CreateScene("Test")->CreateRoot("Root");
        anim = root->AddComponent<Animator>();
    }
    void Use(const std::string& json) {
        std::string error;
        auto c = AnimatorController::Parse(json, "test.json", error);
        ASSERT_TRUE(c) << error;
        anim->SetController(c);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame();
    }
    std::string State(int layer = 0) const { return anim->GetCurrentStateName(layer); }

    Engine e;
    Object* root = nullptr;
    Animator* anim = nullptr;
};

}  // namespace engine::test
