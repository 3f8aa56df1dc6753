#pragma once
// SphereCollider: a ball around `center`. Under a non-uniform scale it stays round, with the
// largest of the three scale factors.

#include "platform/physics/Collider.h"

namespace platform {

struct SphereColliderDefinition {
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    bool isTrigger = false;
    bool enabled = true;
};

class SphereCollider : public Collider {
public:
    using Definition = SphereColliderDefinition;
    explicit SphereCollider(const SphereColliderDefinition& definition = {});

    /// Radius in the object's local units.
    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);

private:
    [[nodiscard]] detail::ShapeDescription DescribeShape(const Vector3& scale) const override;
    float radius_;
};

} // namespace platform
