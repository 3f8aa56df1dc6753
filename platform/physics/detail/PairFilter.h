#pragma once
// Internal: decides which pairs of Bullet objects are worth a narrow-phase test at all.
//
//   - never a body's solid part against a trigger riding on the same body;
//   - a pair with a trigger: only when at least one side has a body (else no callback exists
//     for it — two static zones overlapping cost nothing);
//   - two solids: only when at least one side is a dynamic body (kinematic and static solids
//     pass through each other, as they do not push);
//   - and only when their layers collide (Layers::Collide).
// Bullet asks once, when two bounding boxes first overlap; anything this depends on changing
// (trigger flag, attachment, kinematic switch) takes the object out of the world and back in.

#include <btBulletDynamicsCommon.h>

namespace platform::detail {

class PairFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

} // namespace platform::detail
