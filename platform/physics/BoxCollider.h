#pragma once
// BoxCollider: a box around `center`, `size` long along the object's local axes (scaled with
// the object).

#include "platform/physics/Collider.h"

namespace platform {

struct BoxColliderDefinition {
    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool isTrigger = false;
    bool enabled = true;
};

class BoxCollider : public Collider {
public:
    using Definition = BoxColliderDefinition;
    explicit BoxCollider(const BoxColliderDefinition& definition = {});

    /// Edge lengths in the object's local units.
    [[nodiscard]] Vector3 size() const noexcept { return size_; }
    void SetSize(const Vector3& size);

private:
    [[nodiscard]] detail::ShapeDescription DescribeShape(const Vector3& scale) const override;
    Vector3 size_;
};

} // namespace platform
