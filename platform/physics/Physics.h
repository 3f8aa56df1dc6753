#pragma once
// Physics: the game's way to the current physics world (PhysicsWorld::Current()) for queries
// and settings. With no world running, ray casts hit nothing and settings are ignored.

#include <limits>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// Casts a ray from `origin` along `direction` (any length but zero) up to `maxDistance`
    /// world units, against enabled colliders on the layers in `mask`; `hit` gets the nearest.
    /// Objects moved since the last step are taken where they are now. A ray that starts
    /// inside a collider does not hit that collider.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = kInfinity, LayerMask mask = LayerMask::All(),
                        TriggerQuery triggers = TriggerQuery::Hit);
    /// Every collider the ray meets (one hit each), nearest first.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                                            float maxDistance = kInfinity,
                                                            LayerMask mask = LayerMask::All(),
                                                            TriggerQuery triggers = TriggerQuery::Hit);
    /// World gravity in metres per second²; (0, -9.81, 0) unless changed.
    [[nodiscard]] static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);
};

} // namespace platform
