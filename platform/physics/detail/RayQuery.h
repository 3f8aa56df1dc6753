#pragma once
// Internal: ray casts against the Bullet world, filtered per collider (layer, trigger, still
// taking part), which Bullet alone cannot do for the solid colliders inside a body's compound.

#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform::detail {

struct WorldState;

class RayQuery {
public:
    /// Every collider the ray meets within `maxDistance` (at most one hit each), nearest first;
    /// only the nearest when `nearestOnly`. An infinite `maxDistance` reaches the world's edge.
    [[nodiscard]] static std::vector<RaycastHit> Cast(WorldState& world, const Vector3& origin,
                                                      const Vector3& direction, float maxDistance,
                                                      LayerMask mask, TriggerQuery triggers,
                                                      bool nearestOnly);
};

} // namespace platform::detail
