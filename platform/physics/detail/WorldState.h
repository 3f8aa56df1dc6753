#pragma once
// Internal: everything a PhysicsWorld owns — the Bullet world and its parts, the colliders,
// bodies and joints taking part (in registration order), and the contact tracker.

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "platform/physics/detail/ContactTracker.h"
#include "platform/physics/detail/PairFilter.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {
class HingeJoint;
}

namespace platform::detail {

struct WorldState {
    WorldState();
    ~WorldState();
    WorldState(const WorldState&) = delete;
    WorldState& operator=(const WorldState&) = delete;

    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    PairFilter filter;

    std::vector<ColliderState*> colliders;
    std::vector<BodyState*> bodies;
    std::vector<HingeJoint*> joints;
    /// Shapes replaced during a sync, freed after the next step: Bullet's cached pair data may
    /// still name them until the step has refreshed it.
    std::vector<std::unique_ptr<btCollisionShape>> retiredShapes;
    ContactTracker contacts;
};

} // namespace platform::detail
