// The automatic render scale: lowered a step only when frames stay over budget, never past its
// floor, and not for one slow frame or a stall.
#include <gtest/gtest.h>

#include "platform/render/RenderScaleGovernor.h"

using namespace platform;

namespace {
// Feeds `seconds` worth of frames of `frame` seconds each; returns the scale that comes out.
float Feed(RenderScaleGovernor& governor, double frame, double seconds, float scale) {
    for (double t = 0; t < seconds; t += frame)
        scale = governor.Observe(frame, 1.0 / 60, scale);
    return scale;
}
} // namespace

TEST(RenderScaleGovernor, LowersAStepWhileFramesStayOverBudgetDownToItsFloor) {
    const struct {
        const char* what;
        double frame;
        double seconds;
        float expected;
    } cases[] = {
        {"on budget", 1.0 / 60, 10, 1.0f},
        {"within a tenth over", 1.0 / 56, 10, 1.0f},
        {"30 frames a second for 1.6 s", 1.0 / 30, 1.6, 0.9f},
        {"for 3.2 s", 1.0 / 30, 3.2, 0.8f},
        {"for a minute: never under the floor", 1.0 / 30, 60, RenderScaleGovernor::kLeast},
        {"stalls of a second", 1.0, 30, 1.0f},
    };
    for (const auto& c : cases) {
        RenderScaleGovernor governor;
        EXPECT_NEAR(Feed(governor, c.frame, c.seconds, 1.0f), c.expected, 1e-4f) << c.what;
    }

    // A few slow frames among many on time are a hiccup, not a trend.
    RenderScaleGovernor governor;
    float scale = 1.0f;
    for (int i = 0; i < 600; ++i)
        scale = governor.Observe(i % 10 == 0 ? 0.05 : 1.0 / 60, 1.0 / 60, scale);
    EXPECT_EQ(scale, 1.0f);
}
