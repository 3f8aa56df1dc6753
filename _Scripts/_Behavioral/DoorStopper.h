#pragma once
// DoorStopper: a hinged door that swings open when the character walks into it and is driven
// back to closed by its hinge motor, the harder the wider it stands open.
//
// States: closed (kinematic) → pushed (isHit: the body swings freely; once it stands open past
// 1° the motor drives it back) → at rest within 1° of closed (motor off, still dynamic, so the
// next bump swings it at once). At rest, a door found standing open by more than 1° is driven
// back too, whatever pushed it.
//
// The drive yields while the character leans on the leaf: pushing close to the hinge its shove
// has almost no leverage, and a drive that kept on would wedge it in the doorway. Once it has
// gone the drive takes over, and the door comes to rest only then.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class HingeJoint;
class Rigidbody;
} // namespace platform

class DoorStopper : public platform::Component {
public:
    /// The door's hinge; its own when not set.
    platform::Ref<platform::HingeJoint> hingeJoint;
    /// Torque of the closing motor, newton-metres.
    float returnSpeed = 50;
    /// The door has been pushed and is not yet back at rest.
    bool isHit = false;

    /// Takes the door's own hinge when none is set.
    void Start() override;
    /// Drives an open door back toward closed, also one pushed open at rest by something else
    /// than the character's feet, except while the character touches the leaf; stops the motor
    /// once it is within 1° and the character has gone.
    void Update() override;
    /// A collider tagged "Player": the door swings free, with a creak. The character's own box
    /// ("Mower") creaks nothing, but its body is the one the drive yields to as well.
    void OnCollisionEnter(platform::Collision& collision) override;

private:
    /// Some solid collider of the character's body is within a hair of the leaf.
    [[nodiscard]] bool Leaning() const;

    // The body of the character that last bumped the door.
    platform::Ref<platform::Rigidbody> pusher_;
    // The bump is heard a step before the door has moved at all: the drive may end only once
    // the door has really stood open, or a pushed door would be left open for good.
    bool hasOpened_ = false;
};
