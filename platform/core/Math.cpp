/*
 * Builds, converts and blends rotations on top of glm, with small helpers for vectors, colours and
 * scalars. Euler fixes the order y * x * z and EulerAngles reads the angles back from the matrix
 * of that same product, so the two must change together. RotateTowards only works out a fraction
 * of the turn and leaves the blending to Slerp. No function here keeps state.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace platform {

Color Lerp(const Color& a, const Color& b, float t) noexcept {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

namespace Math {

Quaternion Identity() noexcept { return Quaternion(1, 0, 0, 0); }

Quaternion Euler(const Vector3& degrees) noexcept {
    const Vector3 r = degrees * Deg2Rad;
    const Quaternion qx = glm::angleAxis(r.x, Vector3{1, 0, 0});
    const Quaternion qy = glm::angleAxis(r.y, Vector3{0, 1, 0});
    const Quaternion qz = glm::angleAxis(r.z, Vector3{0, 0, 1});
    return qy * qx * qz; // z first, then x, then y
}

namespace {
// fmod keeps the sign of its argument, so -450 becomes -90 and then 270.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // fmod of a value a hair under 360 can round to 360 itself
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

Vector3 EulerAngles(const Quaternion& q) noexcept {
    // Inverse of qy * qx * qz: the rotation matrix's m[2][1] (row 1, column 2 in row-major) is -sin(x).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // glm is column-major: m[col][row].
    const float sinX = -m[2][1];
    float x, y, z;
    // 0.9999 is the sine of about 89.2 degrees; beyond that cos(x) is too small to recover y and z
    // separately.
    if (std::abs(sinX) > 0.9999f) {
        // Looking straight up or down: y and z turn about the same axis; put it all in y.
        x = std::copysign(90.0f, sinX);
        // With z taken as 0, the first column is (cos y, 0, -sin y).
        y = std::atan2(-m[0][2], m[0][0]) * Rad2Deg;
        z = 0;
    } else {
        x = std::asin(std::clamp(sinX, -1.0f, 1.0f)) * Rad2Deg;
        // Both arguments carry the factor cos(x), which is positive in this branch and cancels
        // out; the same holds for z.
        y = std::atan2(m[2][0], m[2][2]) * Rad2Deg;
        z = std::atan2(m[0][1], m[1][1]) * Rad2Deg;
    }
    return {Wrap360(x), Wrap360(y), Wrap360(z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) noexcept {
    const float length = glm::length(forward);
    if (length < 1e-6f) return Identity();
    const Vector3 f = forward / length;
    Vector3 r = glm::cross(up, f);
    // Also catches a zero `up`. The fallback axis depends on f.y so that it is never itself
    // parallel to f.
    if (glm::length(r) < 1e-6f) {
        // Up and forward are parallel: pick any right that is perpendicular.
        r = glm::cross(std::abs(f.y) < 0.9f ? Up : Forward, f);
    }
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Quaternion& a, const Quaternion& b) noexcept {
    // The dot product is the cosine of half the angle: 0.7071 gives 45, doubled to 90. The
    // absolute value makes q and -q, which are the same rotation, compare equal.
    const float dot = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
    return dot > 0.999999f ? 0.0f : std::acos(dot) * 2.0f * Rad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept {
    t = Clamp01(t);
    Quaternion to = b;
    float cosTheta = glm::dot(a, b);
    // Negating one end keeps its rotation but takes the shorter arc.
    if (cosTheta < 0) {
        to = -b;
        cosTheta = -cosTheta;
    }
    // Close to parallel, sin(theta) nears zero and the division below would lose precision, so
    // blend linearly.
    if (cosTheta > 0.9995f) return glm::normalize(a + (to - a) * t);
    const float theta = std::acos(cosTheta);
    const float s = std::sin(theta);
    return glm::normalize(a * (std::sin((1 - t) * theta) / s) + to * (std::sin(t * theta) / s));
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) noexcept {
    const float dot = std::abs(glm::dot(glm::normalize(from), glm::normalize(to)));
    if (dot > 0.999999f) return to;
    const float angle = std::acos(std::min(dot, 1.0f)) * 2.0f * Rad2Deg;
    if (angle == 0.0f) return to;
    // For rotations 90 degrees apart and a limit of 30, t is 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) noexcept {
    const Vector3 delta = target - current;
    const float distance = glm::length(delta);
    // The zero test guards the division when maxDistance is negative.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

float Clamp01(float value) noexcept { return std::clamp(value, 0.0f, 1.0f); }
float Clamp(float value, float min, float max) noexcept { return std::clamp(value, min, max); }
float Lerp(float a, float b, float t) noexcept { return a + (b - a) * Clamp01(t); }
Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept { return a + (b - a) * Clamp01(t); }

// The tolerance is 1e-6 for magnitudes up to 1 and grows with them above that: about 0.001 at
// 1000.
bool Approximately(float a, float b) noexcept {
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept {
    Matrix4 m = glm::translate(Matrix4(1.0f), position) * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

} // namespace Math
} // namespace platform
