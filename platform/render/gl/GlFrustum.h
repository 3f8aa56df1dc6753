#pragma once
// Whether a world box can show in a view: false only when all its corners lie beyond one of
// the clip planes of `viewProj` (a box that straddles a corner of the view may still pass).

#include "platform/core/Math.h"
#include "platform/render/Bounds.h"

namespace platform {

[[nodiscard]] bool InFrustum(const Matrix4& viewProj, const Vector3& lo, const Vector3& hi) noexcept;

} // namespace platform
