#pragma once
// Internal: builds the Bullet hinge behind each HingeJoint once its bodies are in the world, and
// hands it the motor and limit settings before every step; after the step, holds each hinged
// body to its hinge.

#include "platform/core/Math.h"

namespace platform::detail {

struct WorldState;
struct BodyState;
struct JointState;

class JointSync {
public:
    /// After a step: puts every dynamic hinged body back on its pivot, turned about its axis
    /// only and within its limits, whatever pushed it there.
    static void Hold(WorldState& world);
    /// Creates, re-links or updates every joint's hinge; `dt` > 0 before a step (the motor's
    /// torque becomes an impulse over it), 0 for a query (hinges are left as they are).
    static void Sync(WorldState& world, float dt);
    /// Takes the hinges touching `body` out of the world while the body is re-added; the next
    /// sync puts them back, keeping their angle-0 pose.
    static void Suspend(WorldState& world, BodyState& body);
    /// Deletes the hinges touching `body` (it leaves for good); they are rebuilt when it returns.
    static void Forget(WorldState& world, BodyState& body);
    /// Deletes one joint's hinge.
    static void Remove(WorldState& world, JointState& joint);
    /// The hinge angle in degrees, 0 without a hinge.
    [[nodiscard]] static float Angle(const JointState& joint);
    /// How fast the angle changes, in degrees per second.
    [[nodiscard]] static float AngularSpeed(const JointState& joint);
};

} // namespace platform::detail
