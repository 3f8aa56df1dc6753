#pragma once
// Vectors, rotations and colours, and the few operations on them that gameplay code asks for.
//
// Conventions: world units, y up, z forward, left-handed; angles in degrees. Euler angles apply
// z, then x, then y. "The rotation looking along d" has forward d and the given up.

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// An RGBA colour with channels in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

/// Componentwise linear blend of two colours; `t` is not clamped.
[[nodiscard]] Color Lerp(const Color& a, const Color& b, float t) noexcept;

namespace Math {

inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

inline constexpr Vector3 Zero{0, 0, 0};
inline constexpr Vector3 One{1, 1, 1};
inline constexpr Vector3 Up{0, 1, 0};
inline constexpr Vector3 Forward{0, 0, 1};
inline constexpr Vector3 Right{1, 0, 0};

/// The identity rotation.
[[nodiscard]] Quaternion Identity() noexcept;
/// The rotation of Euler angles (degrees) applied z, then x, then y.
[[nodiscard]] Quaternion Euler(const Vector3& degrees) noexcept;
[[nodiscard]] inline Quaternion Euler(float x, float y, float z) noexcept { return Euler(Vector3{x, y, z}); }
/// Euler angles (degrees, each in 0..360) that `Euler` turns back into `rotation`.
[[nodiscard]] Vector3 EulerAngles(const Quaternion& rotation) noexcept;
/// The rotation whose forward is `forward` and whose up is as close to `up` as possible;
/// identity when `forward` is zero.
[[nodiscard]] Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up) noexcept;
/// Angle in degrees between two rotations (0..180).
[[nodiscard]] float Angle(const Quaternion& a, const Quaternion& b) noexcept;
/// Spherical interpolation along the shorter arc; `t` clamped to 0..1.
[[nodiscard]] Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) noexcept;
/// Turns `from` toward `to` by at most `maxDegrees`.
[[nodiscard]] Quaternion RotateTowards(const Quaternion& from, const Quaternion& to,
                                       float maxDegrees) noexcept;
/// Moves `current` toward `target` by at most `maxDistance`.
[[nodiscard]] Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistance) noexcept;

[[nodiscard]] float Clamp01(float value) noexcept;
[[nodiscard]] float Clamp(float value, float min, float max) noexcept;
[[nodiscard]] float Lerp(float a, float b, float t) noexcept;
[[nodiscard]] Vector3 Lerp(const Vector3& a, const Vector3& b, float t) noexcept;
/// True when two values are within a small relative tolerance.
[[nodiscard]] bool Approximately(float a, float b) noexcept;
/// The TRS matrix of a position, rotation and scale.
[[nodiscard]] Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) noexcept;

} // namespace Math
} // namespace platform
