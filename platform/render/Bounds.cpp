#include "platform/render/Bounds.h"

#include <cmath>
#include <glm/common.hpp>

namespace platform {

Bounds Bounds::FromMinMax(const Vector3& min, const Vector3& max) noexcept {
    const Vector3 lo = glm::min(min, max);
    const Vector3 hi = glm::max(min, max);
    return {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
}

bool Bounds::Contains(const Vector3& point) const noexcept {
    const Vector3 d = glm::abs(point - center);
    return d.x <= extents.x && d.y <= extents.y && d.z <= extents.z;
}

void Bounds::Encapsulate(const Vector3& point) noexcept {
    *this = FromMinMax(glm::min(min(), point), glm::max(max(), point));
}

Bounds Bounds::Transformed(const Matrix4& m) const noexcept {
    // The new half-size is the old one pushed through the absolute values of the matrix:
    // the tightest box around the turned box, without visiting its eight corners.
    const Vector3 c = Vector3(m * Vector4(center, 1.0f));
    Vector3 e{0, 0, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            e[row] += std::abs(m[col][row]) * extents[col];
    }
    return {c, e};
}

} // namespace platform
