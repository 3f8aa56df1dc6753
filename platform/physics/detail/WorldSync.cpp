/*
 * Carries scene changes into Bullet and simulated poses back out. Push compares each Transform's
 * change count and the dirty flags with what was last applied, and does the least that brings
 * Bullet level: move, rebuild the shape, or detach and attach again. A solid collider with a body
 * becomes a child of that body's compound, while triggers and bodiless colliders get an object of
 * their own. Colliders mark their body's mass dirty and the body pass that follows settles it.
 * Pull runs after the step and records the counts it causes, so its own writes do not come back as
 * moves.
 */
#include "platform/physics/detail/WorldSync.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/physics/detail/Access.h"
#include "platform/physics/detail/JointSync.h"
#include "platform/physics/detail/WorldState.h"

namespace platform::detail {

namespace {

// A collider scaled to nothing (a bundle that grows in from zero) still exists, as a speck.
constexpr float kSmallest = 1e-4f;

std::unique_ptr<btCollisionShape> BuildShape(const ShapeDescription& d) {
    switch (d.kind) {
    case ShapeKind::Box:
        return std::make_unique<btBoxShape>(ToBullet(glm::max(d.halfExtents, Vector3(kSmallest))));
    case ShapeKind::Sphere:
        return std::make_unique<btSphereShape>(std::max(d.radius, kSmallest));
    case ShapeKind::Capsule: {
        const float r = std::max(d.radius, kSmallest);
        // A height of 2 with radius 0.5 leaves a straight part of 1; a height of 0.8 would give
        // -0.2, so it is held at 0 and the capsule becomes a sphere of the full radius.
        const float between = std::max(d.height - 2.0f * r, 0.0f); // Bullet counts the straight part
        if (d.axis == 0) return std::make_unique<btCapsuleShapeX>(r, between);
        if (d.axis == 2) return std::make_unique<btCapsuleShapeZ>(r, between);
        return std::make_unique<btCapsuleShape>(r, between);
    }
    }
    return std::make_unique<btSphereShape>(kSmallest);
}

btTransform Pose(const Vector3& position, const Quaternion& rotation) {
    return btTransform(ToBullet(rotation), ToBullet(position));
}

/// Where a standalone collider's shape sits in the world.
btTransform WorldPose(const Collider& c) {
    const Transform& t = c.transform();
    return Pose(t.TransformPoint(c.center()), t.rotation());
}

/// Where a member's shape sits in its body's (unscaled) frame, from the local values between
/// them only, so a body moving does not disturb it with rounding.
btTransform RelativePose(const Transform& body, const Collider& c) {
    Matrix4 chain(1.0f);
    Quaternion rotation = Math::Identity();
    // Climbs from the collider and puts each parent's transform in front, stopping before the
    // body's own. The body must be the collider's object or an ancestor, otherwise the walk runs
    // on to the root.
    for (const Transform* t = &c.transform(); t && t != &body; t = t->parent()) {
        chain = Math::TRS(t->localPosition(), t->localRotation(), t->localScale()) * chain;
        rotation = t->localRotation() * rotation;
    }
    // Bullet's body pose carries no scale, so the body's scale is multiplied in here: a collider
    // at local x 2 under a body scaled by 3 sits at 6.
    const Vector3 position = body.lossyScale() * Vector3(chain * Vector4(c.center(), 1.0f));
    return Pose(position, rotation);
}

/// The first body taking part on the collider's object or above it.
BodyState* FindBody(const Collider& c) {
    // A Rigidbody that is not registered is passed over, so the collider can attach to one higher
    // up instead.
    for (const Transform* t = &c.transform(); t; t = t->parent()) {
        for (const auto& component : t->object().components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(component.get());
                body && Access::State(*body).registered) {
                return &Access::State(*body);
            }
        }
    }
    return nullptr;
}

// Keeps the member list and the compound's children index for index, which Place and the ray
// callback rely on. Removing A from {A, B, C} leaves {C, B} in both.
void RemoveMember(BodyState& body, ColliderState& c) {
    const auto it = std::find(body.members.begin(), body.members.end(), &c);
    if (it == body.members.end()) return;
    const int index = static_cast<int>(it - body.members.begin());
    // Bullet moves the last child into the hole; the member list mirrors it.
    body.compound->removeChildShapeByIndex(index);
    *it = body.members.back();
    body.members.pop_back();
    body.massDirty = true;
}

// Takes the collider out by whichever route Attach put it in, and does nothing if it is in neither
// place. It uses `c.body` to find the compound, so it must run before that pointer is changed or
// cleared.
void Detach(WorldState& w, ColliderState& c) {
    if (c.inWorld) {
        w.world->removeCollisionObject(c.object.get());
        c.inWorld = false;
    }
    if (c.member) {
        RemoveMember(*c.body, c);
        c.member = false;
    }
}

// Expects a detached collider with its shape, body and trigger flag already set, since the pair
// filter reads the last two once the object is in the world. A solid with a body joins the
// compound and its mass is left for SyncBody; anything else goes in as its own object.
void Attach(WorldState& w, ColliderState& c) {
    if (c.body && !c.trigger) {
        c.body->compound->addChildShape(RelativePose(c.body->owner.transform(), c.owner), c.shape.get());
        c.body->members.push_back(&c);
        c.body->massDirty = true;
        c.member = true;
        return;
    }
    if (!c.object) {
        c.object = std::make_unique<btCollisionObject>();
        c.object->setUserPointer(&c.proxy);
    }
    c.object->setCollisionShape(c.shape.get());
    int flags = c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    c.object->setCollisionFlags(flags);
    // A bodiless collider only moves when code moves it, and then its box is refreshed here;
    // asleep, Bullet leaves it out of the per-step box updates (most of a garden's colliders
    // are such zones). Every pair the filter lets through has a body on one side, awake.
    c.object->forceActivationState(c.body ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    c.object->setWorldTransform(WorldPose(c.owner));
    w.world->addCollisionObject(c.object.get(), btBroadphaseProxy::DefaultFilter,
                                btBroadphaseProxy::AllFilter);
    c.inWorld = true;
}

void Place(WorldState& w, ColliderState& c) {
    if (c.member) {
        const auto it = std::find(c.body->members.begin(), c.body->members.end(), &c);
        const int index = static_cast<int>(it - c.body->members.begin());
        const btTransform local = RelativePose(c.body->owner.transform(), c.owner);
        // When a body moves with its members their relative poses stay equal, so the compound is
        // left alone. Only a collider shifted within its body pays for the update and a new
        // bounding box.
        if (!(local == c.body->compound->getChildTransform(index))) {
            c.body->compound->updateChildTransform(index, local, true);
            if (c.body->inWorld) w.world->updateSingleAabb(c.body->body.get());
        }
    } else if (c.inWorld) {
        c.object->setWorldTransform(WorldPose(c.owner));
        w.world->updateSingleAabb(c.object.get());
    }
}

void SyncCollider(WorldState& w, ColliderState& c) {
    const Collider& collider = c.owner;
    const Transform& t = collider.transform();
    const std::uint64_t change = t.changeCount();
    const bool moved = change != c.seenChange;
    if (!moved && !c.dirty && !c.shapeDirty) return;
    c.seenChange = change;

    BodyState* body = c.body;
    bool trigger = c.trigger;
    // Three outcomes follow: nothing changed and it returns, only the pose changed and Place is
    // enough, or the body, trigger flag or shape changed and the collider is taken out and put
    // back.
    bool relink = c.dirty;
    if (moved || c.dirty) { // a move may be a new parent, and so a new body
        body = FindBody(collider);
        trigger = collider.isTrigger();
        relink = relink || body != c.body || trigger != c.trigger;
    }
    const ShapeDescription shape = Access::Describe(collider, t.lossyScale());
    // The description includes the world scale, so scaling a parent also triggers a rebuild, while
    // a plain move compares equal and keeps the shape.
    const bool reshape = !c.shape || c.shapeDirty || !(shape == c.built);
    if (!relink && !reshape) {
        Place(w, c);
        return;
    }
    // Comes before the shape and body are replaced: the compound or the world still points at the
    // old shape, and Detach needs the old body.
    Detach(w, c);
    if (reshape) {
        if (c.shape) w.retiredShapes.push_back(std::move(c.shape));
        c.shape = BuildShape(shape);
        c.built = shape;
        c.shapeDirty = false;
    }
    c.body = body;
    c.trigger = trigger;
    c.dirty = false;
    Attach(w, c);
}

void ApplyMass(BodyState& b, bool kinematic) {
    btRigidBody& body = *b.body;
    if (kinematic) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia(0, 0, 0);
        // An empty compound has no extent to derive inertia from, so the inertia stays zero, which
        // Bullet takes as no turning response.
        if (b.compound->getNumChildShapes() > 0) b.compound->calculateLocalInertia(b.owner.mass(), inertia);
        body.setMassProps(b.owner.mass(), inertia);
    }
    // A zero mass makes Bullet call the body static; ours are kinematic or dynamic, never that.
    int flags = body.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();
    b.massDirty = false;
}

// Gives one multiplier per axis, 0 where the matching freeze flag is set and 1 where the body is
// free; freezing only Y yields (1, 0, 1).
btVector3 Factors(RigidbodyConstraints set, RigidbodyConstraints x, RigidbodyConstraints y,
                  RigidbodyConstraints z) {
    return {HasAll(set, x) ? 0.0f : 1.0f, HasAll(set, y) ? 0.0f : 1.0f, HasAll(set, z) ? 0.0f : 1.0f};
}

// Applies the settings with the body out of the world and adds it again, so its pairs are filtered
// afresh. The hinges come off first because they refer to the body being removed. It also sets
// mass and pose, which is why SyncBody has nothing left to do after it.
void ApplyMode(WorldState& w, BodyState& b) {
    btRigidBody& body = *b.body;
    const Rigidbody& rb = b.owner;
    JointSync::Suspend(w, b);
    if (b.inWorld) w.world->removeRigidBody(&body);
    const bool kinematic = rb.isKinematic();
    ApplyMass(b, kinematic);
    if (rb.useGravity() && !kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        // The flag only stops the world from handing out its gravity on adding; gravity given
        // earlier would stay on the body without this reset. When the flag is cleared,
        // addRigidBody supplies the world's gravity again.
        body.setGravity(btVector3(0, 0, 0));
    }
    using C = RigidbodyConstraints;
    const C set = rb.constraints();
    body.setLinearFactor(Factors(set, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    body.setAngularFactor(Factors(set, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
    const btTransform pose = Pose(rb.transform().position(), rb.transform().rotation());
    body.setWorldTransform(pose);
    // Matching the two poses means a re-added kinematic body shows no displacement, and so no
    // velocity, from its jump to this place.
    body.setInterpolationWorldTransform(pose);
    body.setActivationState(DISABLE_DEACTIVATION);
    // Set before the body is added, because the pair filter reads it to decide which pairs to let
    // through.
    b.dynamic = !kinematic;
    w.world->addRigidBody(&body, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    b.inWorld = true;
    b.modeDirty = false;
}

void SyncBody(WorldState& w, BodyState& b) {
    const Transform& t = b.owner.transform();
    const std::uint64_t change = t.changeCount();
    if (b.modeDirty || !b.inWorld) {
        ApplyMode(w, b);
        b.seenChange = change;
        return;
    }
    btRigidBody& body = *b.body;
    if (b.massDirty) {
        ApplyMass(b, !b.dynamic);
        // Dirty mass means the compound gained or lost children, so the body's bounding box may
        // have changed even though the body has not moved.
        w.world->updateSingleAabb(&body);
    }
    if (change == b.seenChange) return;
    b.seenChange = change;
    const btTransform pose = Pose(t.position(), t.rotation());
    body.setWorldTransform(pose);
    // A dynamic body moved by code is teleported. A kinematic one keeps its previous pose as
    // the interpolation pose, from which Bullet derives the velocity it pushes others with.
    if (b.dynamic) body.setInterpolationWorldTransform(pose);
    w.world->updateSingleAabb(&body);
}

// Needs `dt` above zero, which Push checks, because kinematic velocity is the displacement divided
// by it: 0.1 units in a step of 0.02 gives 5 per second. Dynamic bodies report the velocity Bullet
// holds before the step.
void PrepareStep(WorldState& w, float dt) {
    for (BodyState* b : w.bodies) {
        if (!b->inWorld) continue;
        btRigidBody& body = *b->body;
        if (b->dynamic) {
            if (!b->pendingForce.isZero()) body.applyCentralForce(b->pendingForce);
            b->stepVelocity = FromBullet(body.getLinearVelocity());
        } else {
            b->stepVelocity = FromBullet(body.getWorldTransform().getOrigin() -
                                         body.getInterpolationWorldTransform().getOrigin()) /
                              dt;
        }
        // Cleared for kinematic bodies too, so a force added while kinematic is dropped and does
        // not fire once the body turns dynamic.
        b->pendingForce.setZero();
    }
}

} // namespace

void WorldSync::Push(WorldState& w, float dt) {
    // Colliders first: they decide which bodies' compounds change.
    for (ColliderState* c : w.colliders)
        SyncCollider(w, *c);
    for (BodyState* b : w.bodies)
        SyncBody(w, *b);
    // A query stops short of this, leaving pending forces in place for the next real step.
    if (dt > 0) PrepareStep(w, dt);
}

void WorldSync::Pull(WorldState& w) {
    for (BodyState* b : w.bodies) {
        if (!b->inWorld || !b->dynamic) continue;
        const btTransform& pose = b->body->getWorldTransform();
        Transform& t = b->owner.transform();
        t.SetPosition(FromBullet(pose.getOrigin()));
        // With rotation frozen the Transform keeps its own rotation, free of rounding from the
        // trip through Bullet.
        if (!b->owner.freezeRotation()) t.SetRotation(FromBullet(pose.getRotation()));
        // Taken after the writes above. Otherwise the next push would see a changed count and
        // treat the simulated pose as a teleport by code.
        b->seenChange = t.changeCount();
    }
}

// The shape and collision object are kept for reuse. The dirty flag makes the next sync look for a
// body and attach again, should the collider return.
void WorldSync::RemoveCollider(WorldState& w, ColliderState& c) {
    Detach(w, c);
    c.body = nullptr;
    c.dirty = true;
    c.seenChange = kNeverSeen;
}

void WorldSync::RemoveBody(WorldState& w, BodyState& b) {
    // Walks the world's colliders and not the body's members, since triggers riding on the body
    // are not members and Detach alters the member list as it goes.
    for (ColliderState* c : w.colliders) {
        if (c->body != &b) continue;
        Detach(w, *c);
        c->body = nullptr;
        c->dirty = true;
    }
    if (b.inWorld) w.world->removeRigidBody(b.body.get());
    b.inWorld = false;
    b.dynamic = false;
    // Makes the next SyncBody go through ApplyMode, which adds the body again with its current
    // settings and pose.
    b.modeDirty = true;
}

} // namespace platform::detail
