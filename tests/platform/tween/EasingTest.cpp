/*
 * Checks every listed ease at both ends, at a quarter, at half and outside the 0 to 1 range
 * against one table of expected values.
 */
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

using namespace platform;

TEST(Easing, CurvesMatchTheirFormulasAndLandOnTheEnds) {
    struct Case {
        Ease ease;
        const char* name;
        float quarter, half;
    };
    // Values worked out by hand from the easings.net formulas.
    const Case cases[] = {
        {Ease::Linear, "Linear", 0.25f, 0.5f},
        {Ease::OutQuad, "OutQuad", 0.4375f, 0.75f},
        {Ease::OutBack, "OutBack", 0.8174098f, 1.0876975f},
        {Ease::OutQuart, "OutQuart", 0.68359375f, 0.9375f},
        {Ease::InOutQuart, "InOutQuart", 0.03125f, 0.5f},
        {Ease::OutBounce, "OutBounce", 0.47265625f, 0.765625f},
        {Ease::InOutBounce, "InOutBounce", 0.1171875f, 0.5f},
        {Ease::OutElastic, "OutElastic", 0.9116117f, 1.015625f},
        {Ease::InOutElastic, "InOutElastic", 0.0119694f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The ends and the clamped values must match exactly, while the inner points allow 2e-6
        // for float rounding. OutBounce at a quarter, for instance, is 7.5625 × 0.0625 =
        // 0.47265625.
        EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 2e-6f);
        EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 2e-6f);
        EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f) << "progress is clamped";
        EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f) << "progress is clamped";
    }
}
