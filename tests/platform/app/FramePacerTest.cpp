// Under a cap, frames start on a beat: sleeps that wake late and frames that run a little long
// must not pull the rate under the cap, and a stall must not be followed by a rush of frames.

#include <gtest/gtest.h>

#include "platform/app/FramePacer.h"

using platform::FramePacer;

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Runs `frames` frames of `work` seconds each on a simulated clock whose sleeps wake `overshoot`
// seconds late, and gives the frames a second they came at.
double RateOf(double work, double overshoot, int frames) {
    FramePacer pacer;
    double clock = 0, first = 0;
    for (int i = 0; i < frames; ++i) {
        const double start = pacer.StartAt(clock, kPeriod);
        if (start > clock) clock = start + overshoot;
        if (i == 0) first = clock;
        clock += work;
    }
    return (frames - 1) / (clock - work - first);
}

} // namespace

TEST(FramePacer, HoldsTheCapWhateverTheSleepsOvershoot) {
    const struct {
        double work, overshoot;
    } cases[] = {{0.004, 0}, {0.004, 0.0015}, {0.012, 0.002}, {0.0165, 0.001}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "work " << c.work << " s, overshoot " << c.overshoot << " s");
        EXPECT_NEAR(RateOf(c.work, c.overshoot, 600), 60.0, 0.3);
    }
}

TEST(FramePacer, FramesSlowerThanTheCapRunAsFastAsTheyCan) {
    EXPECT_NEAR(RateOf(0.025, 0.001, 200), 40.0, 0.1);
}

TEST(FramePacer, AStallStartsANewBeatInsteadOfARush) {
    FramePacer pacer;
    double clock = 0;
    for (int i = 0; i < 10; ++i)
        clock = pacer.StartAt(clock, kPeriod) + 0.005;
    clock += 0.5; // a load
    const double after = pacer.StartAt(clock, kPeriod);
    EXPECT_DOUBLE_EQ(after, clock);
    clock = after + 0.005;
    EXPECT_NEAR(pacer.StartAt(clock, kPeriod) - after, kPeriod, 1e-9);
}

TEST(FramePacer, NoCapStartsAtOnce) {
    FramePacer pacer;
    EXPECT_EQ(pacer.StartAt(1.0, kPeriod), 1.0);
    EXPECT_EQ(pacer.StartAt(1.001, 0), 1.001);
    // The beat is forgotten: a cap set again starts from then.
    EXPECT_EQ(pacer.StartAt(5.0, kPeriod), 5.0);
}
