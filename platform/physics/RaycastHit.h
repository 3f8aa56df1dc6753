#pragma once
// RaycastHit: where a ray cast met a collider.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class Transform;

/// Whether a ray cast stops at triggers. By default it does: the zones the game casts at (the
/// merge grid's cells) are as likely to be triggers as solids.
enum class TriggerQuery : std::uint8_t { Hit, Ignore };

struct RaycastHit {
    /// Where the ray met the surface, in world space.
    Vector3 point{0, 0, 0};
    /// The surface's unit normal there.
    Vector3 normal{0, 0, 0};
    /// From the ray's origin to `point`, in world units.
    float distance = 0;
    /// The collider hit; reads as null once it is destroyed.
    Ref<Collider> collider;

    /// The hit collider's body, or null.
    [[nodiscard]] Rigidbody* rigidbody() const;
    /// The hit collider's transform, or null once it is gone.
    [[nodiscard]] Transform* transform() const;
};

} // namespace platform
