#pragma once
// Rigidbody: makes its object move as a physics body.
//
// A dynamic body is moved by the simulation (gravity, velocity, contacts, joints); after each
// step its position and rotation are written back to the Transform. A kinematic body is moved
// only by code or tweens; the simulation reads its Transform before each step, and it pushes
// dynamic bodies out of its way without being pushed back. Moving a dynamic body's Transform
// by code teleports it, keeping its velocity.
//
// The body is made of the solid colliders on its object and below it (down to any object with
// a Rigidbody of its own); triggers there ride along. It takes part while it is enabled on an
// active object; while it does not, its colliders count as bodiless.
//
// Units: metres, kilograms, seconds; angular values in degrees.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PhysicsWorld;
namespace detail {
struct BodyState;
struct Access;
} // namespace detail

/// Axes along or about which the simulation may not move the body.
enum class RigidbodyConstraints : std::uint8_t {
    None = 0,
    FreezePositionX = 1 << 0,
    FreezePositionY = 1 << 1,
    FreezePositionZ = 1 << 2,
    FreezeRotationX = 1 << 3,
    FreezeRotationY = 1 << 4,
    FreezeRotationZ = 1 << 5,
    FreezePosition = 0b000111,
    FreezeRotation = 0b111000,
    FreezeAll = 0b111111,
};
[[nodiscard]] constexpr RigidbodyConstraints operator|(RigidbodyConstraints a,
                                                       RigidbodyConstraints b) noexcept {
    return static_cast<RigidbodyConstraints>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr bool HasAll(RigidbodyConstraints set, RigidbodyConstraints flags) noexcept {
    return (static_cast<std::uint8_t>(set) & static_cast<std::uint8_t>(flags)) ==
           static_cast<std::uint8_t>(flags);
}

/// How AddForce reads its vector.
enum class ForceMode : std::uint8_t {
    Force,          ///< newtons, spread over the next step
    Acceleration,   ///< metres per second², over the next step, whatever the mass
    Impulse,        ///< newton-seconds, at once
    VelocityChange, ///< metres per second, at once, whatever the mass
};

struct RigidbodyDefinition {
    float mass = 1.0f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    Vector3 velocity{0, 0, 0};
};

class Rigidbody : public Component {
public:
    using Definition = RigidbodyDefinition;
    explicit Rigidbody(const RigidbodyDefinition& definition = {});
    ~Rigidbody() override;

    /// Linear velocity in metres per second; for a kinematic body, how fast code moved it in
    /// the last step.
    [[nodiscard]] Vector3 velocity() const;
    /// Sets the linear velocity at once; a kinematic body ignores it.
    void SetVelocity(const Vector3& velocity);
    /// Angular velocity in degrees per second about world axes.
    [[nodiscard]] Vector3 angularVelocity() const;
    void SetAngularVelocity(const Vector3& degreesPerSecond);

    /// Mass in kilograms (at least 1e-7).
    [[nodiscard]] float mass() const noexcept { return mass_; }
    void SetMass(float mass);
    [[nodiscard]] bool useGravity() const noexcept { return useGravity_; }
    void SetUseGravity(bool useGravity);
    [[nodiscard]] bool isKinematic() const noexcept { return isKinematic_; }
    /// Switches between kinematic and dynamic; takes effect at the next step, the velocity kept.
    void SetKinematic(bool isKinematic);
    /// No rotation from the simulation at all (the Transform can still be turned by code).
    [[nodiscard]] bool freezeRotation() const noexcept {
        return HasAll(constraints_, RigidbodyConstraints::FreezeRotation);
    }
    void SetFreezeRotation(bool freeze);
    [[nodiscard]] RigidbodyConstraints constraints() const noexcept { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);

    /// Pushes a dynamic body; see ForceMode for the units. A kinematic body ignores it.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    void OnEnable() final;
    void OnDisable() final;

private:
    friend class PhysicsWorld;
    friend struct detail::Access;
    void ModeChanged() noexcept;

    float mass_;
    bool useGravity_;
    bool isKinematic_;
    RigidbodyConstraints constraints_;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::BodyState> state_;
};

} // namespace platform
