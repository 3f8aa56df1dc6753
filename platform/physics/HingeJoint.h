#pragma once
// HingeJoint: lets the Rigidbody on its object turn about one axis only, around an anchor,
// against another body or against the world; with an optional motor and angle limits.
//
// The joint takes hold when its body (and the connected body, if any) are in the world, with
// the pose they have then as angle 0. Angles are in degrees and turn the way rotations about
// `axis` turn everywhere else (Math::Euler, Transform); the motor's target velocity is in
// degrees per second the same way. While the body is kinematic the joint does nothing.
//
// The hinge is hard: after every step its body is put back on the pivot, turned about the axis
// only and within the limits, whatever pushed it (a kinematic body, or one whose velocity code
// sets every frame, gives no way). Against a dynamic connected body only this body is moved.

#include <memory>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct JointState;
struct Access;
} // namespace detail

struct JointMotor {
    /// The largest torque the motor may use, in newton-metres.
    float force = 0;
    /// The angular velocity it drives toward, in degrees per second.
    float targetVelocity = 0;
    /// Only speeds up, never brakes: beyond the target velocity it lets the hinge spin.
    bool freeSpin = false;
};

struct JointLimits {
    /// Degrees, relative to the angle-0 pose.
    float min = 0;
    float max = 0;
};

struct HingeJointDefinition {
    /// The body at the other end; none anchors the hinge to the world.
    Ref<Rigidbody> connectedBody{};
    /// The point turned about, in the object's local space.
    Vector3 anchor{0, 0, 0};
    /// The axis turned about, in the object's local space.
    Vector3 axis{1, 0, 0};
    bool useMotor = false;
    JointMotor motor{};
    bool useLimits = false;
    JointLimits limits{};
};

class HingeJoint : public Component {
public:
    using Definition = HingeJointDefinition;
    explicit HingeJoint(const HingeJointDefinition& definition = {});
    ~HingeJoint() override;

    /// The angle from the angle-0 pose in degrees (-180..180); 0 before the joint takes hold.
    [[nodiscard]] float angle() const;
    /// How fast the angle changes, in degrees per second.
    [[nodiscard]] float velocity() const;

    [[nodiscard]] bool useMotor() const noexcept { return useMotor_; }
    void SetUseMotor(bool useMotor) noexcept { useMotor_ = useMotor; }
    [[nodiscard]] const JointMotor& motor() const noexcept { return motor_; }
    void SetMotor(const JointMotor& motor) noexcept { motor_ = motor; }
    [[nodiscard]] bool useLimits() const noexcept { return useLimits_; }
    void SetUseLimits(bool useLimits) noexcept { useLimits_ = useLimits; }
    [[nodiscard]] const JointLimits& limits() const noexcept { return limits_; }
    void SetLimits(const JointLimits& limits) noexcept { limits_ = limits; }

    /// The body at the other end, or null when the hinge holds to the world (also once that
    /// body is gone). A change re-links the hinge at the next step, with a new angle-0 pose.
    [[nodiscard]] Rigidbody* connectedBody() const noexcept { return connectedBody_.get(); }
    void SetConnectedBody(Ref<Rigidbody> body) noexcept { connectedBody_ = std::move(body); }
    /// The point and axis turned about, in the object's local space (fixed at creation).
    [[nodiscard]] Vector3 anchor() const noexcept { return anchor_; }
    [[nodiscard]] Vector3 axis() const noexcept { return axis_; }

    /// Joins the current physics world (the engine calls it).
    void OnEnable() final;
    /// Leaves the world; the hinge is rebuilt, with a new angle-0 pose, when it comes back.
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend struct detail::Access;

    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 axis_;
    bool useMotor_;
    JointMotor motor_;
    bool useLimits_;
    JointLimits limits_;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::JointState> state_;
};

} // namespace platform
