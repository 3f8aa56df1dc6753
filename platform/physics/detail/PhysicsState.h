#pragma once
// Internal to the physics folder: the Bullet objects behind colliders, bodies and joints, what
// of their settings Bullet has been given so far, and the conversions between our maths types
// and Bullet's. Nothing outside platform/physics includes this.

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/detail/ShapeDescription.h"

namespace platform {
class Collider;
class Rigidbody;
class HingeJoint;
} // namespace platform

namespace platform::detail {

inline btVector3 ToBullet(const Vector3& v) { return {v.x, v.y, v.z}; }
inline Vector3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBullet(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
inline Quaternion FromBullet(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }

/// A transform change count no transform ever has, so the first look always sees a change.
inline constexpr std::uint64_t kNeverSeen = std::numeric_limits<std::uint64_t>::max();

struct ColliderState;
struct BodyState;

/// What the user pointer of every Bullet collision object leads to: either one collider that
/// has a Bullet object of its own (bodiless, or a trigger riding on a body), or a body whose
/// compound shape holds its solid colliders.
struct Proxy {
    ColliderState* collider = nullptr;
    BodyState* body = nullptr;
};

struct ColliderState {
    ColliderState(Collider& owner, std::uint64_t serial) : owner(owner), serial(serial) {
        proxy.collider = this;
    }

    Collider& owner;
    /// Creation order: pairs and callbacks are sorted by it, never by address.
    std::uint64_t serial;
    Proxy proxy;
    bool registered = false;
    /// Attachment or trigger flag changed: re-applied at the next sync.
    bool dirty = true;
    /// Size, centre or direction changed: the shape is rebuilt at the next sync.
    bool shapeDirty = true;
    std::uint64_t seenChange = kNeverSeen;

    // What Bullet has now.
    std::unique_ptr<btCollisionShape> shape;
    ShapeDescription built;
    std::unique_ptr<btCollisionObject> object; // standalone collision object, when not a member
    bool inWorld = false;                      // `object` is in the world
    BodyState* body = nullptr;                 // attached body
    bool member = false;                       // a child of `body`'s compound shape
    bool trigger = false;
};

struct BodyState {
    explicit BodyState(Rigidbody& owner);

    Rigidbody& owner;
    Proxy proxy;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    /// Child i of `compound` is members[i].
    std::vector<ColliderState*> members;
    bool registered = false;
    bool inWorld = false;
    /// Kinematic switch, gravity, mass or freezing changed: re-applied (and the body re-added,
    /// so Bullet filters its pairs again) at the next sync.
    bool modeDirty = true;
    /// Members changed: mass properties to recompute.
    bool massDirty = true;
    /// In the world as a non-kinematic body (what the pair filter reads).
    bool dynamic = false;
    std::uint64_t seenChange = kNeverSeen;
    /// Force to apply during the next step (AddForce with Force or Acceleration).
    btVector3 pendingForce{0, 0, 0};
    /// Linear velocity going into the step, for the relative velocity of collisions.
    Vector3 stepVelocity{0, 0, 0};
};

struct JointState {
    std::unique_ptr<btHingeConstraint> constraint;
    BodyState* a = nullptr;
    BodyState* b = nullptr;
    bool registered = false;
    bool inWorld = false;
    /// Logged once that the joint has no Rigidbody to hang on.
    bool reportedMissingBody = false;
};

} // namespace platform::detail
