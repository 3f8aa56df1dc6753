/*
 * Checks what the tween factories write: which property and space each one drives, how rotations
 * choose their way round, and how value tweens feed callbacks. Each test builds objects in the
 * fixture's scene, starts tweens and runs a counted number of frames, 60 to the second, before
 * comparing. Most checks use a linear ease, so that half the time means half the change and the
 * expected values can be worked out by hand.
 */
#include <functional>
#include <vector>

#include "TweenFixture.h"

using namespace platform;
using tweentest::Holder;
using tweentest::TweenFixture;

namespace {

// Compares axis by axis, so a failure shows which component is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace

TEST_F(TweenFixture, EachKindDrivesItsOwnPropertyToTheEnd) {
    // The half values are midpoints between start and end. The child's world start is (11, 6, 1),
    // so Move to (3, 4, 5) passes (7, 5, 3), while LocalMove starts from (1, 1, 1) and passes (2,
    // 2.5, 3). With the parent turned by 30, Rotate runs from 30 to 90 and passes 60, but
    // LocalRotate runs from 0 and passes 45.
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform&)> start;
        std::function<Vector3(const Transform&)> read;
        Vector3 half, end;
        float parentTurnY = 0;
    };
    // The child hangs under a parent at (10, 5, 0) (turned about y for the rotations) and starts
    // at local (1, 1, 1), scale 1, so world and local values differ and a mixed-up axis or
    // space shows.
    auto position = [](const Transform& t) { return t.position(); };
    auto localPosition = [](const Transform& t) { return t.localPosition(); };
    auto localScale = [](const Transform& t) { return t.localScale(); };
    // clang-format off
    const std::vector<Case> cases = {
        {"Move",        [](Transform& t) { return Tween::Move(t, {3, 4, 5}, 1.0f); },        position,      {7, 5, 3},   {3, 4, 5}},
        {"LocalMove",   [](Transform& t) { return Tween::LocalMove(t, {3, 4, 5}, 1.0f); },   localPosition, {2, 2.5f, 3}, {3, 4, 5}},
        {"MoveY",       [](Transform& t) { return Tween::MoveY(t, 2, 1.0f); },               position,      {11, 4, 1},  {11, 2, 1}},
        {"LocalMoveZ",  [](Transform& t) { return Tween::LocalMoveZ(t, 7, 1.0f); },          localPosition, {1, 1, 4},   {1, 1, 7}},
        {"Scale",       [](Transform& t) { return Tween::Scale(t, 0.0f, 1.0f); },            localScale,    Vector3(0.5f), {0, 0, 0}},
        {"ScaleY",      [](Transform& t) { return Tween::ScaleY(t, 3, 1.0f); },              localScale,    {1, 2, 1},   {1, 3, 1}},
        {"LocalRotate", [](Transform& t) { return Tween::LocalRotate(t, {0, 90, 0}, 1.0f); },
                        [](const Transform& t) { return t.localEulerAngles(); },             {0, 45, 0},    {0, 90, 0},  30},
        {"Rotate",      [](Transform& t) { return Tween::Rotate(t, {0, 90, 0}, 1.0f); },
                        [](const Transform& t) { return t.eulerAngles(); },                  {0, 60, 0},    {0, 90, 0},  30},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& parent = Create("Parent", {10, 5, 0});
        parent.transform().SetEulerAngles({0, c.parentTurnY, 0});
        auto& child = parent.AddChild(c.name);
        child.transform().SetLocalPosition({1, 1, 1});
        c.start(child.transform()).SetEase(Ease::Linear);
        Frames(30);
        ExpectNear(c.read(child.transform()), c.half);
        Frames(30);
        ExpectNear(c.read(child.transform()), c.end, 1e-5f);
        // The tween must be gone by the end of the frame it finishes in.
        EXPECT_EQ(TweenSystem::ActiveCount(), 0u);
    }
}

TEST_F(TweenFixture, RotateModesTurnTheShortWayOrEveryDegree) {
    struct Case {
        float targetY;
        RotateMode mode;
        float atQuarter, atHalf;
    };
    // Every spinner starts at 0, and the angles are written modulo 360. Going to 720 the long way
    // is at 360 by half time, which is 0 again; going to -90 it is at -22.5 after a quarter, which
    // is 337.5.
    const Case cases[] = {
        {360, RotateMode::FastBeyond360, 90, 180},
        {720, RotateMode::FastBeyond360, 180, 0},
        {-90, RotateMode::FastBeyond360, 337.5f, 315},
        {270, RotateMode::FastBeyond360, 67.5f, 135},
        {360, RotateMode::Fast, 0, 0},        // the target is where it already is
        {270, RotateMode::Fast, 337.5f, 315}, // 270 is 90 the other way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "target y " << c.targetY << (c.mode == RotateMode::Fast ? " Fast" : " Beyond"));
        auto& object = Create("Spinner");
        Tween::LocalRotate(object, {0, c.targetY, 0}, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(15);
        EXPECT_NEAR(Math::Angle(object.transform().localRotation(), Math::Euler(0, c.atQuarter, 0)), 0,
                    0.05f);
        Frames(15);
        EXPECT_NEAR(Math::Angle(object.transform().localRotation(), Math::Euler(0, c.atHalf, 0)), 0, 0.05f);
        Frames(30);
        // The end orientation is the same in both modes, so only the quarter and half checks tell
        // them apart.
        EXPECT_NEAR(Math::Angle(object.transform().localRotation(), Math::Euler(0, c.targetY, 0)), 0, 0.05f);
    }
}

TEST_F(TweenFixture, FastBeyond360StartsFromTheCurrentEulerAngles) {
    // A wheel that stopped at -90 (read back as 270) and is spun to an absolute -360 turns by
    // the remaining 270 degrees only, in the same direction.
    auto& wheel = Create("Wheel");
    wheel.transform().SetLocalEulerAngles({0, 0, -90});
    Tween::LocalRotate(wheel, {0, 0, -360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Frames(30);
    // The start is read as 270, so the way to -360 is 630 degrees and half of it is 315, which
    // leaves the wheel at -45. A start of -90 would have put it at -225 instead.
    EXPECT_NEAR(Math::Angle(wheel.transform().localRotation(), Math::Euler(0, 0, 270 - 315)), 0, 0.05f);
}

TEST_F(TweenFixture, OvershootingEasesPassTheEndAndLandOnIt) {
    auto& object = Create("Bouncy");
    Tween::Move(object, {10, 0, 0}, 1.0f).SetEase(Ease::OutBack);
    float furthest = 0;
    std::vector<float> values;
    Tween::Float(object, 0, 1, 1.0f, [&](float v) { values.push_back(v); }).SetEase(Ease::OutElastic);
    for (int i = 0; i < 60; ++i) {
        Frame();
        furthest = std::max(furthest, object.transform().position().x);
    }
    EXPECT_GT(furthest, 10.5f) << "OutBack overshoots by about a tenth";
    EXPECT_EQ(object.transform().position().x, 10.0f);
    // One callback per frame, the last one included, so the final value is delivered and not just
    // reached.
    ASSERT_EQ(values.size(), 60u);
    EXPECT_GT(*std::max_element(values.begin(), values.end()), 1.0f);
    EXPECT_EQ(values.back(), 1.0f);
}

TEST_F(TweenFixture, ValueTweensCallBackEveryFrameAndEndExactly) {
    auto& owner = Create("Owner").AddComponent<Holder>();
    std::vector<float> floats;
    std::vector<Color> colors;
    Tween::Float(owner, 2, 4, 0.5f, [&](float v) { floats.push_back(v); }).SetEase(Ease::Linear);
    Tween::Color(owner, Color::Black(), Color{1, 0.5f, 0, 0}, 0.5f, [&](Color c) {
        colors.push_back(c);
    }).SetEase(Ease::Linear);
    Frames(15);
    EXPECT_NEAR(floats.back(), 3.0f, 1e-4f);
    EXPECT_NEAR(colors.back().r, 0.5f, 1e-4f);
    EXPECT_NEAR(colors.back().g, 0.25f, 1e-4f);
    EXPECT_NEAR(colors.back().a, 0.5f, 1e-4f);
    Frames(20);
    // Half a second is 30 frames, so the last 5 of the 35 frames run must not call back again.
    EXPECT_EQ(floats.size(), 30u);
    EXPECT_EQ(floats.back(), 4.0f);
    EXPECT_EQ(colors.back(), (Color{1, 0.5f, 0, 0}));
}

TEST_F(TweenFixture, ValueTweenReadsItsStartThroughTheGetterWhenTheDelayEnds) {
    auto& owner = Create("Owner").AddComponent<Holder>();
    float level = 0;
    Tween::Value<float>(
        owner, [&] { return level; }, [&](float v) { level = v; }, 8.0f, 0.5f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear);
    Frames(10);
    EXPECT_EQ(level, 0.0f);
    level = 4; // changed during the delay: the tween must start from here
    // Five more frames use up the 15 of the delay, and the next 15 are half of the tween: from 4
    // to 8 that is 6. A start read at creation would give 4.
    Frames(5 + 15);
    EXPECT_NEAR(level, 6.0f, 1e-4f);
}

TEST_F(TweenFixture, NullTargetIsAMissingReference) {
    Ref<Transform> none;
    // The throw comes from the call that makes the tween, not from a later frame, and nothing may
    // be left registered.
    EXPECT_THROW(Tween::Move(none, Math::One, 1.0f), MissingReference);
    Ref<Holder> noOwner;
    EXPECT_THROW(Tween::Float(noOwner, 0, 1, 1.0f, [](float) {}), MissingReference);
    EXPECT_EQ(TweenSystem::ActiveCount(), 0u);
}
