/*
 * Holds radius, height and axis unscaled and works out the scaled capsule on request; each setter
 * stores its value and flags the shape for rebuilding.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/ShapeDescription.h"

namespace platform {

CapsuleCollider::CapsuleCollider(const CapsuleColliderDefinition& definition)
    : Collider(definition.center, definition.isTrigger, definition.enabled), radius_(definition.radius),
      height_(definition.height), direction_(definition.direction) {}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    direction_ = direction;
    ShapeChanged();
}

detail::ShapeDescription CapsuleCollider::DescribeShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    const int axis = static_cast<int>(direction_);
    // Round caps cannot stretch unevenly, so the larger cross-axis scale wins: axis Y at scale (2,
    // 1, 3) uses 3.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    detail::ShapeDescription shape;
    shape.kind = detail::ShapeKind::Capsule;
    shape.axis = axis;
    shape.radius = std::abs(radius_) * across;
    // Height counts the caps, so it cannot fall below the diameter: radius 0.5 across 3 gives 1.5,
    // and height 2 along 1 is raised to 3.
    shape.height = std::max(std::abs(height_) * s[axis], 2.0f * shape.radius);
    return shape;
}

} // namespace platform
