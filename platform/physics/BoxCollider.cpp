/*
 * Keeps a box's edge lengths and turns them into scaled half extents on request; a resize only
 * stores the value and flags the shape.
 */
#include "platform/physics/BoxCollider.h"

#include <cmath>

#include "platform/physics/detail/ShapeDescription.h"

namespace platform {

BoxCollider::BoxCollider(const BoxColliderDefinition& definition)
    : Collider(definition.center, definition.isTrigger, definition.enabled), size_(definition.size) {}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    ShapeChanged();
}

detail::ShapeDescription BoxCollider::DescribeShape(const Vector3& scale) const {
    detail::ShapeDescription shape;
    shape.kind = detail::ShapeKind::Box;
    // abs() keeps mirrored scales from giving negative extents: size (2, 1, 1) at scale (-3, 1, 1)
    // gives (3, 0.5, 0.5).
    shape.halfExtents = glm::abs(size_ * scale) * 0.5f;
    return shape;
}

} // namespace platform
