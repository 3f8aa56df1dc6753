#include <gtest/gtest.h>

#include "platform/core/Math.h"

using namespace platform;

namespace {

void ExpectSameRotation(const Quaternion& actual, const Quaternion& expected, const std::string& what) {
    EXPECT_LT(Math::Angle(actual, expected), 0.01f) << what;
}

std::string Text(const Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

} // namespace

TEST(Math, EulerAnglesRoundTripOverAGrid) {
    // x stays short of ±90°, where y and z turn about the same axis and only the rotation
    // (not the angles) comes back.
    for (float x : {-80.0f, -45.0f, 0.0f, 30.0f, 85.0f}) {
        for (float y : {0.0f, 45.0f, 135.0f, 270.0f, 359.0f}) {
            for (float z : {0.0f, 10.0f, 120.0f, 300.0f}) {
                const Vector3 degrees{x, y, z};
                const Quaternion q = Math::Euler(degrees);
                const Vector3 back = Math::EulerAngles(q);
                ExpectSameRotation(Math::Euler(back), q, Text(degrees));
                const Vector3 wrapped{x < 0 ? x + 360 : x, y, z};
                for (int axis = 0; axis < 3; ++axis) {
                    const float difference = std::remainder(back[axis] - wrapped[axis], 360.0f);
                    EXPECT_NEAR(difference, 0, 0.02f) << Text(degrees) << " axis " << axis;
                }
            }
        }
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    const Quaternion composed = Math::Euler(30, 45, 60);
    const Quaternion z = Math::Euler(0, 0, 60), x = Math::Euler(30, 0, 0), y = Math::Euler(0, 45, 0);
    ExpectSameRotation(composed, y * x * z, "y · x · z");
    const Vector3 v{1, 2, 3};
    EXPECT_NEAR(glm::distance(composed * v, y * (x * (z * v))), 0, 1e-4);
    // Right turns to up about z first, then up to forward about x; the other order would leave it up.
    EXPECT_NEAR(glm::distance(Math::Euler(90, 0, 90) * Math::Right, Math::Forward), 0, 1e-5);
}

TEST(Math, LookRotationWithForwardAlongUpStillLooksThatWay) {
    const std::pair<Vector3, Vector3> cases[] = {
        {Math::Up, Math::Up},
        {-Math::Up, Math::Up},
        {Vector3{0, 5, 0}, Math::Up},
        {Math::Forward, Math::Forward},
        {Vector3{0, 0, 1}, Vector3{0, 0, -2}},
    };
    for (auto [forward, up] : cases) {
        const Quaternion q = Math::LookRotation(forward, up);
        const std::string what = "forward " + Text(forward) + ", up " + Text(up);
        EXPECT_NEAR(glm::length(q), 1, 1e-5) << what;
        EXPECT_NEAR(glm::distance(q * Math::Forward, glm::normalize(forward)), 0, 1e-5) << what;
        EXPECT_NEAR(glm::dot(q * Math::Up, q * Math::Forward), 0, 1e-5) << what;
    }
    // The usual case for contrast: up as close to the hint as forward allows.
    const Quaternion q = Math::LookRotation({1, 1, 0}, Math::Up);
    EXPECT_GT((q * Math::Up).y, 0.7f);
}
