#pragma once
// CapsuleCollider: a cylinder with round caps around `center`, lying along one local axis.
// `height` runs end to end, caps included; a height under twice the radius makes a ball. The
// radius scales with the larger of the two other axes' scale factors.

#include <cstdint>

#include "platform/physics/Collider.h"

namespace platform {

enum class CapsuleDirection : std::uint8_t { X, Y, Z };

struct CapsuleColliderDefinition {
    Vector3 center{0, 0, 0};
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleDirection direction = CapsuleDirection::Y;
    bool isTrigger = false;
    bool enabled = true;
};

class CapsuleCollider : public Collider {
public:
    using Definition = CapsuleColliderDefinition;
    explicit CapsuleCollider(const CapsuleColliderDefinition& definition = {});

    [[nodiscard]] float radius() const noexcept { return radius_; }
    void SetRadius(float radius);
    [[nodiscard]] float height() const noexcept { return height_; }
    void SetHeight(float height);
    [[nodiscard]] CapsuleDirection direction() const noexcept { return direction_; }
    void SetDirection(CapsuleDirection direction);

private:
    [[nodiscard]] detail::ShapeDescription DescribeShape(const Vector3& scale) const override;
    float radius_;
    float height_;
    CapsuleDirection direction_;
};

} // namespace platform
