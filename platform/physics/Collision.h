#pragma once
// Collision: what OnCollisionEnter receives about the other side of a new contact.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct Collision {
    /// The other collider.
    Ref<Collider> collider;
    /// The other collider's body; null when it has none.
    Ref<Rigidbody> rigidbody;
    /// A point where the two touch, in world space.
    Vector3 point{0, 0, 0};
    /// Unit normal at `point`, pointing from the other collider toward this one.
    Vector3 normal{0, 0, 0};
    /// The other side's velocity minus this side's, as they met (before the contact was solved).
    Vector3 relativeVelocity{0, 0, 0};

    /// The other collider's object; throws MissingReference once it is gone.
    [[nodiscard]] SceneObject& object() const;
    [[nodiscard]] Transform& transform() const;
};

} // namespace platform
