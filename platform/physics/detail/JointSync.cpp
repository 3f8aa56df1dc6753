#include "platform/physics/detail/JointSync.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Access.h"
#include "platform/physics/detail/WorldState.h"

namespace platform::detail {

namespace {

// The hinge frame on body A: x and y span the plane the hinge turns in, z is the axis. With
// (x, y, z) right-handed, Bullet's hinge angle grows as body A turns about the axis the way
// Math rotations turn, so its angle and motor velocity need no change of sign.
btTransform FrameOnA(const HingeJoint& joint) {
    Vector3 axis = joint.axis();
    axis = glm::length(axis) > 1e-6f ? glm::normalize(axis) : Math::Right;
    const btVector3 z = ToBullet(axis);
    btVector3 x, y;
    btPlaneSpace1(z, x, y);
    const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
    return btTransform(basis, ToBullet(joint.anchor() * joint.transform().lossyScale()));
}

void Create(JointState& s, const HingeJoint& joint, BodyState& a, BodyState* b) {
    const btTransform frameA = FrameOnA(joint);
    // The other end's frame is where A's frame is now, so the pose at creation is angle 0.
    const btTransform inWorld = a.body->getWorldTransform() * frameA;
    if (b) {
        const btTransform frameB = b->body->getWorldTransform().inverse() * inWorld;
        s.constraint = std::make_unique<btHingeConstraint>(*a.body, *b->body, frameA, frameB);
    } else {
        s.constraint =
            std::make_unique<btHingeConstraint>(*a.body, btTypedConstraint::getFixedBody(), frameA, inWorld);
    }
    s.a = &a;
    s.b = b;
}

float SpeedRadians(const JointState& s) {
    if (!s.constraint) return 0;
    const btHingeConstraint& c = *s.constraint;
    const btVector3 axis =
        c.getRigidBodyA().getCenterOfMassTransform().getBasis() * c.getAFrame().getBasis().getColumn(2);
    return (c.getRigidBodyA().getAngularVelocity() - c.getRigidBodyB().getAngularVelocity()).dot(axis);
}

void Apply(JointState& s, const HingeJoint& joint, float dt) {
    btHingeConstraint& c = *s.constraint;
    c.setEnabled(s.a->dynamic || (s.b && s.b->dynamic));
    if (joint.useLimits()) {
        const JointLimits& l = joint.limits();
        c.setLimit(std::min(l.min, l.max) * Math::Deg2Rad, std::max(l.min, l.max) * Math::Deg2Rad);
    } else {
        c.setLimit(1, -1); // low above high: no limit
    }
    const JointMotor& motor = joint.motor();
    const float target = motor.targetVelocity * Math::Deg2Rad;
    bool drive = joint.useMotor();
    if (drive && motor.freeSpin) {
        // Free spin: beyond the target in its own direction the motor lets go instead of braking.
        const float speed = SpeedRadians(s);
        drive = target >= 0 ? speed < target : speed > target;
    }
    // Bullet's motor limit is an impulse per step.
    c.enableAngularMotor(drive, target, std::max(motor.force, 0.0f) * dt);
}

// Puts body A back where the hinge allows: its frame at the other end's frame, turned about the
// axis only, within the limits; and its motion back to a turn about the hinge, stopped where a
// limit holds it. Bullet's hinge is a soft constraint: a body that gives no way (a kinematic
// one, or one whose velocity code sets every frame) shoves the door a little off its pivot and
// past its limits each step, and once past 180° the angle wraps and the limit drives it on round.
void Hold(JointState& s, const HingeJoint& joint) {
    btHingeConstraint& c = *s.constraint;
    btRigidBody& a = c.getRigidBodyA();
    const btRigidBody& b = c.getRigidBodyB();
    const btTransform onB = b.getCenterOfMassTransform() * c.getBFrame();
    const btTransform onA = a.getCenterOfMassTransform() * c.getAFrame();
    // A's frame as seen from B's, reduced to its twist about the axis (z in both frames).
    const btQuaternion relative = onB.getRotation().inverse() * onA.getRotation();
    float angle = 2 * std::atan2(relative.z(), relative.w());
    if (angle > SIMD_PI) angle -= SIMD_2_PI;
    if (angle <= -SIMD_PI) angle += SIMD_2_PI;
    int held = 0; // -1 at the lower limit, +1 at the upper
    if (joint.useLimits()) {
        const JointLimits& l = joint.limits();
        const float low = std::min(l.min, l.max) * Math::Deg2Rad,
                    high = std::max(l.min, l.max) * Math::Deg2Rad;
        if (angle <= low) {
            angle = low;
            held = -1;
        } else if (angle >= high) {
            angle = high;
            held = 1;
        }
    }
    const btTransform frame = onB * btTransform(btQuaternion(btVector3(0, 0, 1), angle));
    const btTransform pose = frame * c.getAFrame().inverse();

    const btVector3 axis = frame.getBasis().getColumn(2);
    const btVector3 pivot = frame.getOrigin();
    float spin = (a.getAngularVelocity() - b.getAngularVelocity()).dot(axis);
    if (spin * static_cast<float>(held) > 0) spin = 0; // pressing on into the limit
    const btVector3 angular = b.getAngularVelocity() + axis * spin;
    const btVector3 linear = b.getVelocityInLocalPoint(pivot - b.getCenterOfMassPosition()) +
                             angular.cross(pose.getOrigin() - pivot);
    a.setCenterOfMassTransform(pose);
    a.setLinearVelocity(linear);
    a.setAngularVelocity(angular);
}

} // namespace

void JointSync::Hold(WorldState& w) {
    for (HingeJoint* joint : w.joints) {
        JointState& s = Access::State(*joint);
        // Only a dynamic A is moved; a hinge whose other end is dynamic too keeps B as it is.
        if (!s.inWorld || !s.a || !s.a->dynamic || !s.constraint->isEnabled()) continue;
        platform::detail::Hold(s, *joint);
        w.world->updateSingleAabb(&s.constraint->getRigidBodyA());
    }
}

void JointSync::Sync(WorldState& w, float dt) {
    for (HingeJoint* joint : w.joints) {
        JointState& s = Access::State(*joint);
        Rigidbody* own = joint->GetComponent<Rigidbody>();
        if (!own) {
            if (!s.reportedMissingBody) {
                Log::Error(joint->Describe() +
                           ": a HingeJoint needs a Rigidbody on its object; it does nothing");
                s.reportedMissingBody = true;
            }
            Remove(w, s);
            continue;
        }
        BodyState* a = &Access::State(*own);
        BodyState* b = joint->connectedBody() ? &Access::State(*joint->connectedBody()) : nullptr;
        if (!a->inWorld || (b && !b->inWorld)) {
            Remove(w, s);
            continue;
        }
        if (s.constraint && (s.a != a || s.b != b)) Remove(w, s);
        if (dt <= 0) continue;
        if (!s.constraint) Create(s, *joint, *a, b);
        if (!s.inWorld) {
            w.world->addConstraint(s.constraint.get(), b != nullptr);
            s.inWorld = true;
        }
        Apply(s, *joint, dt);
    }
}

void JointSync::Suspend(WorldState& w, BodyState& body) {
    for (HingeJoint* joint : w.joints) {
        JointState& s = Access::State(*joint);
        if (s.inWorld && (s.a == &body || s.b == &body)) {
            w.world->removeConstraint(s.constraint.get());
            s.inWorld = false;
        }
    }
}

void JointSync::Forget(WorldState& w, BodyState& body) {
    for (HingeJoint* joint : w.joints) {
        JointState& s = Access::State(*joint);
        if (s.a == &body || s.b == &body) Remove(w, s);
    }
}

void JointSync::Remove(WorldState& w, JointState& s) {
    if (s.inWorld) w.world->removeConstraint(s.constraint.get());
    s.inWorld = false;
    s.constraint.reset();
    s.a = s.b = nullptr;
}

float JointSync::Angle(const JointState& s) {
    return s.constraint ? s.constraint->getHingeAngle() * Math::Rad2Deg : 0.0f;
}

float JointSync::AngularSpeed(const JointState& s) { return SpeedRadians(s) * Math::Rad2Deg; }

} // namespace platform::detail
