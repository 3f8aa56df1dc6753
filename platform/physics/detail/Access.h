#pragma once
// Internal to the physics folder: the one door from the world's helpers to the private state of
// colliders, bodies, joints and the world itself.

#include "platform/physics/Collider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform::detail {

struct WorldState;

struct Access {
    [[nodiscard]] static ColliderState& State(const Collider& c) noexcept { return *c.state_; }
    [[nodiscard]] static BodyState& State(const Rigidbody& r) noexcept { return *r.state_; }
    [[nodiscard]] static JointState& State(const HingeJoint& j) noexcept { return *j.state_; }
    [[nodiscard]] static WorldState& State(const PhysicsWorld& w) noexcept { return *w.state_; }
    [[nodiscard]] static ShapeDescription Describe(const Collider& c, const Vector3& scale) {
        return c.DescribeShape(scale);
    }
};

} // namespace platform::detail
