#pragma once
// Internal to the physics folder: a collider's shape in world units, with its object's scale
// applied, from which the world builds the Bullet shape. Comparing two tells whether the shape
// has to be rebuilt (a tween that scales an object changes it every frame).

#include <cstdint>

#include "platform/core/Math.h"

namespace platform::detail {

enum class ShapeKind : std::uint8_t { Box, Sphere, Capsule };

struct ShapeDescription {
    ShapeKind kind = ShapeKind::Box;
    /// Box: half the size along each local axis.
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    /// Sphere and capsule.
    float radius = 0.5f;
    /// Capsule: end to end, the two caps included.
    float height = 2.0f;
    /// Capsule: the local axis it lies along (0 x, 1 y, 2 z).
    int axis = 1;

    friend bool operator==(const ShapeDescription&, const ShapeDescription&) = default;
};

} // namespace platform::detail
