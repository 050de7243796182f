// Fitting the 540 x 960 design area to screens of other shapes.
#include <gtest/gtest.h>

#include "engine/Camera.h"

namespace {

TEST(Camera, FitsTheDesignAreaToTheScreen) {
    struct Case {
        float w, h, scale, size;
    } cases[] = {
        {1080, 2400, 0.8f, 480 / 0.8f},  // narrower than the design: full width, room above and below
        {1536, 2048, 1.0f, 480},         // wider: full height, room at the sides
        {540, 960, 1.0f, 480},           // the design shape
        {1080, 1920, 1.0f, 480},
    };
    for (auto& c : cases) {
        auto fit = engine::FitCamera(480, 540, 960, c.w, c.h);
        EXPECT_NEAR(fit.scale, c.scale, 1e-5) << c.w << "x" << c.h;
        EXPECT_NEAR(fit.orthographicSize, c.size, 1e-3) << c.w << "x" << c.h;
    }
}

}  // namespace
