/*
 * Combines the local radius with the object's scale into a sphere description, and reports each
 * radius change through ShapeChanged.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/detail/ShapeDescription.h"

namespace platform {

SphereCollider::SphereCollider(const SphereColliderDefinition& definition)
    : Collider(definition.center, definition.isTrigger, definition.enabled), radius_(definition.radius) {}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

detail::ShapeDescription SphereCollider::DescribeShape(const Vector3& scale) const {
    const Vector3 s = glm::abs(scale);
    detail::ShapeDescription shape;
    shape.kind = detail::ShapeKind::Sphere;
    // Absolute values keep mirrored scales and negative radii from giving a negative size: 0.5 at
    // scale (1, -3, 2) gives 1.5.
    shape.radius = std::abs(radius_) * std::max({s.x, s.y, s.z});
    return shape;
}

} // namespace platform
