// The automatic render scale: lowered a step only when frames stay over budget, never past its
// floor, and not for one slow frame or a stall; a step that does not make frames faster is
// taken back for good.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "platform/render/RenderScaleGovernor.h"

using namespace platform;

namespace {
// Feeds `seconds` worth of frames, each as long as `frame` says for the scale it is drawn at;
// returns the scale that comes out.
float Feed(RenderScaleGovernor& governor, const std::function<double(float)>& frame, double seconds,
           float scale) {
    for (double t = 0; t < seconds;) {
        const double f = frame(scale);
        scale = governor.Observe(f, 1.0 / 60, scale);
        t += f;
    }
    return scale;
}
// A frame whose time goes with its pixels, down to what the rest of its work costs.
std::function<double(float)> Pixels(double full, double rest = 0) {
    return [=](float scale) { return std::max(rest, full * scale * scale); };
}
std::function<double(float)> Fixed(double frame) {
    return [=](float) { return frame; };
}
} // namespace

TEST(RenderScaleGovernor, LowersAStepWhileFramesStayOverBudgetAndItPays) {
    const struct {
        const char* what;
        std::function<double(float)> frame;
        double seconds;
        float expected;
        bool settled;
    } cases[] = {
        {"on budget", Fixed(1.0 / 60), 10, 1.0f, false},
        {"within a tenth over", Fixed(1.0 / 56), 10, 1.0f, false},
        {"20 frames a second at full size for 1.6 s", Pixels(1.0 / 20), 1.6, 0.9f, false},
        {"for 3.2 s", Pixels(1.0 / 20), 3.2, 0.8f, false},
        {"for a minute: never under the floor", Pixels(1.0 / 20), 60, RenderScaleGovernor::kLeast, false},
        {"frames that a smaller view does not shorten: the step is taken back", Fixed(1.0 / 30), 60, 1.0f,
         true},
        {"until the rest of the frame's work is all that is left: the step that no longer paid is "
         "taken back",
         Pixels(1.0 / 20, 1.0 / 40), 60, 0.7f, true},
        {"stalls of a second", Fixed(1.0), 30, 1.0f, false},
    };
    for (const auto& c : cases) {
        RenderScaleGovernor governor;
        EXPECT_NEAR(Feed(governor, c.frame, c.seconds, 1.0f), c.expected, 1e-4f) << c.what;
        EXPECT_EQ(governor.settled(), c.settled) << c.what;
    }

    // A few slow frames among many on time are a hiccup, not a trend.
    RenderScaleGovernor governor;
    float scale = 1.0f;
    for (int i = 0; i < 600; ++i)
        scale = governor.Observe(i % 10 == 0 ? 0.05 : 1.0 / 60, 1.0 / 60, scale);
    EXPECT_EQ(scale, 1.0f);
}

TEST(RenderScaleGovernor, AStepTakenBackIsTheScaleItLeftEvenAboveTheFloor) {
    // From 0.65 the step down stops at the floor; taken back, it is 0.65 again, not a step up.
    RenderScaleGovernor governor;
    EXPECT_NEAR(Feed(governor, Fixed(1.0 / 30), 10, 0.65f), 0.65f, 1e-6f);
    EXPECT_TRUE(governor.settled());
}
