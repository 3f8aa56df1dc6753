/*
 * Keeps a body's settings and passes its motion on to a Bullet rigid body. Velocities are read
 * from and written to Bullet directly, while changes of mass, gravity, kinematic mode and
 * constraints are stored here and only set modeDirty. Forces either gather in pendingForce or
 * become a velocity change at once. Enabling registers with the current PhysicsWorld; disabling or
 * destruction unregisters from the one in world_.
 */
#include "platform/physics/Rigidbody.h"

#include <algorithm>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/detail/PhysicsState.h"

namespace platform {

namespace detail {
BodyState::BodyState(Rigidbody& owner) : owner(owner), compound(std::make_unique<btCompoundShape>()) {
    proxy.body = this;
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get());
    body = std::make_unique<btRigidBody>(info);
    // Leads from the Bullet object back to this state; ContactTracker reads it to resolve
    // contacts.
    body->setUserPointer(&proxy);
    // Few bodies, and a sleeping one would stop reporting its triggers: none ever sleeps.
    body->setActivationState(DISABLE_DEACTIVATION);
}
} // namespace detail

namespace {
// Bullet takes a mass of zero as static, and AddForce divides by mass_, so mass is clamped above
// zero.
constexpr float kMinimumMass = 1e-7f;
}

Rigidbody::Rigidbody(const RigidbodyDefinition& definition)
    : mass_(std::max(definition.mass, kMinimumMass)), useGravity_(definition.useGravity),
      isKinematic_(definition.isKinematic), constraints_(definition.constraints),
      state_(std::make_unique<detail::BodyState>(*this)) {
    if (definition.freezeRotation) constraints_ = constraints_ | RigidbodyConstraints::FreezeRotation;
    state_->body->setMassProps(mass_, btVector3(0, 0, 0));
    // Set directly because SetVelocity would drop the starting velocity of a kinematic body.
    state_->body->setLinearVelocity(detail::ToBullet(definition.velocity));
}

Rigidbody::~Rigidbody() {
    // Must happen here, while state_ still exists: members are released after this body runs.
    if (world_) world_->Unregister(*this);
}

Vector3 Rigidbody::velocity() const { return detail::FromBullet(state_->body->getLinearVelocity()); }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (isKinematic_) return;
    state_->body->setLinearVelocity(detail::ToBullet(velocity));
}

Vector3 Rigidbody::angularVelocity() const {
    return detail::FromBullet(state_->body->getAngularVelocity()) * Math::Rad2Deg;
}

void Rigidbody::SetAngularVelocity(const Vector3& degreesPerSecond) {
    if (isKinematic_) return;
    state_->body->setAngularVelocity(detail::ToBullet(degreesPerSecond * Math::Deg2Rad));
}

void Rigidbody::SetMass(float mass) {
    mass_ = std::max(mass, kMinimumMass);
    ModeChanged();
}

void Rigidbody::SetUseGravity(bool useGravity) {
    if (useGravity_ == useGravity) return;
    useGravity_ = useGravity;
    ModeChanged();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (isKinematic_ == isKinematic) return;
    isKinematic_ = isKinematic;
    ModeChanged();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    const auto bits = static_cast<std::uint8_t>(constraints_);
    const auto rotation = static_cast<std::uint8_t>(RigidbodyConstraints::FreezeRotation);
    // Position bits survive either way: unfreezing FreezeAll, 0b111111, leaves 0b000111.
    SetConstraints(static_cast<RigidbodyConstraints>(freeze ? bits | rotation : bits & ~rotation));
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    if (constraints_ == constraints) return;
    constraints_ = constraints;
    ModeChanged();
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (isKinematic_) return;
    switch (mode) {
    case ForceMode::Force:
        state_->pendingForce += detail::ToBullet(force);
        break;
    case ForceMode::Acceleration:
        // Scaled by the mass at call time; a later SetMass does not rescale force already
        // gathered.
        state_->pendingForce += detail::ToBullet(force * mass_);
        break;
    case ForceMode::Impulse:
        // An impulse of 10 on 2 kg adds 5 m/s.
        SetVelocity(velocity() + force / mass_);
        break;
    case ForceMode::VelocityChange:
        SetVelocity(velocity() + force);
        break;
    }
}

void Rigidbody::ModeChanged() noexcept { state_->modeDirty = true; }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* world = PhysicsWorld::Current()) world->Register(*this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->Unregister(*this);
}

} // namespace platform
