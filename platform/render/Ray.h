#pragma once
// Ray: a half-line from `origin` along `direction` (normalised).

#include "platform/core/Math.h"

namespace platform {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};
    /// The point `distance` world units along the ray.
    [[nodiscard]] Vector3 GetPoint(float distance) const noexcept { return origin + direction * distance; }
};

} // namespace platform
