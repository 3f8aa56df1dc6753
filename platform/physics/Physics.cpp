/*
 * Forwards queries and settings to whichever world is current at the moment of the call, keeping
 * no state of its own. Each call looks the world up again, so none holds on to one that has gone.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/PhysicsWorld.h"

namespace platform {

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask mask, TriggerQuery triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    // With no world `hit` is left as the caller passed it, so read it only after a true result.
    return world && world->Raycast(origin, direction, hit, maxDistance, mask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, LayerMask mask, TriggerQuery triggers) {
    PhysicsWorld* world = PhysicsWorld::Current();
    return world ? world->RaycastAll(origin, direction, maxDistance, mask, triggers)
                 : std::vector<RaycastHit>{};
}

Vector3 Physics::gravity() {
    PhysicsWorld* world = PhysicsWorld::Current();
    // Matches the gravity a new world starts with.
    return world ? world->gravity() : Vector3{0, -9.81f, 0};
}

void Physics::SetGravity(const Vector3& gravity) {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->SetGravity(gravity);
}

} // namespace platform
