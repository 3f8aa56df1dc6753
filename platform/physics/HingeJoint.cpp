/*
 * Copies its settings from the definition and joins or leaves the current world as it is enabled
 * or disabled; angle and speed are read from the state JointSync works on.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/JointSync.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {

HingeJoint::HingeJoint(const HingeJointDefinition& definition)
    : connectedBody_(definition.connectedBody), anchor_(definition.anchor), axis_(definition.axis),
      useMotor_(definition.useMotor), motor_(definition.motor), useLimits_(definition.useLimits),
      limits_(definition.limits), state_(std::make_unique<detail::JointState>()) {}

HingeJoint::~HingeJoint() {
    // Covers destruction while still registered; after OnDisable or the world's own teardown
    // world_ is null and nothing happens.
    if (world_) world_->Unregister(*this);
}

float HingeJoint::angle() const { return detail::JointSync::Angle(*state_); }

float HingeJoint::velocity() const { return detail::JointSync::AngularSpeed(*state_); }

void HingeJoint::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void HingeJoint::OnDisable() {
    if (world_) world_->Unregister(*this);
}

} // namespace platform
