#pragma once
// Bounds: an axis-aligned box, given by its centre and half-size, as meshes and renderers
// report their extent.

#include "platform/core/Math.h"

namespace platform {

struct Bounds {
    Vector3 center{0, 0, 0};
    /// Half the size on each axis.
    Vector3 extents{0, 0, 0};

    /// Lowest corner, highest corner, full size.
    [[nodiscard]] Vector3 min() const noexcept { return center - extents; }
    [[nodiscard]] Vector3 max() const noexcept { return center + extents; }
    [[nodiscard]] Vector3 size() const noexcept { return extents * 2.0f; }
    /// The box from `min` to `max` (corners in either order).
    [[nodiscard]] static Bounds FromMinMax(const Vector3& min, const Vector3& max) noexcept;
    /// True when `point` lies inside or on the box.
    [[nodiscard]] bool Contains(const Vector3& point) const noexcept;
    /// Grows the box just enough to hold `point`.
    void Encapsulate(const Vector3& point) noexcept;
    /// The box around this one after `matrix` has moved, turned and scaled it.
    [[nodiscard]] Bounds Transformed(const Matrix4& matrix) const noexcept;
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

} // namespace platform
