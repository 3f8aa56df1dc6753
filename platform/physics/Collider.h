#pragma once
// Collider: the shape an object has for the physics world; BoxCollider, SphereCollider and
// CapsuleCollider derive from it.
//
// A collider is part of the world while it is enabled on an active object: it registers with
// PhysicsWorld::Current() in OnEnable and leaves in OnDisable. Made while no world exists, it
// simply takes no part (until it is enabled again with a world running).
//
// The attached body is the first enabled Rigidbody on the collider's object or above it. A
// solid collider with a body moves with that body; one without is static, and moving its object
// (by code or a tween) moves it in the world before the next step. A trigger never blocks.
//
// Callbacks (sent after each physics step, in the order of the colliders' creation):
//   - A pair in which at least one collider is a trigger and at least one has a body gets
//     OnTriggerEnter the step they start to overlap, OnTriggerStay every step they overlap (the
//     first one included) and OnTriggerExit the step they no longer do.
//   - Two solid colliders touching, at least one with a non-kinematic body, get OnCollisionEnter
//     the step they start to touch.
//   - Both sides hear it, each with the OTHER collider as argument: the enabled components of
//     the collider's object and, when the collider sits below its body's object, those of the
//     body's object too. Exits in a step go out before enters, enters before stays.
// Leaving while overlapping: a collider switched off, or whose object is deactivated, owes an
// exit to every other side that had heard its enter. That side gets OnTriggerExit with this
// collider in the next callback phase (later in the same one when it happened inside a
// callback); the side that went away hears nothing. A collider destroyed with its object
// leaves silently, so unloading a scene sends nothing.
// Contacts are found at the start of the step, before bodies move: a body that falls into a
// trigger reports the enter one step after its transform first overlaps it.

#include <cstdint>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

class PhysicsWorld;
class Rigidbody;
namespace detail {
struct ColliderState;
struct ShapeDescription;
struct Access;
} // namespace detail

class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger reports overlaps and never blocks; a change takes effect at the next step.
    [[nodiscard]] bool isTrigger() const noexcept { return isTrigger_; }
    void SetTrigger(bool isTrigger);
    /// The shape's centre in the object's local space.
    [[nodiscard]] Vector3 center() const noexcept { return center_; }
    void SetCenter(const Vector3& center);
    /// The first enabled Rigidbody on this object or an ancestor, or null.
    [[nodiscard]] Rigidbody* attachedRigidbody() const;

    void OnEnable() final;
    void OnDisable() final;

protected:
    Collider(const Vector3& center, bool isTrigger, bool enabled);
    /// A size, radius, height or direction changed: the shape is rebuilt before the next step.
    void ShapeChanged() noexcept;

private:
    friend class PhysicsWorld;
    friend struct detail::Access;
    /// The shape in world units once `scale` (the object's lossy scale) is applied.
    [[nodiscard]] virtual detail::ShapeDescription DescribeShape(const Vector3& scale) const = 0;

    Vector3 center_;
    bool isTrigger_;
    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<detail::ColliderState> state_;
};

} // namespace platform
