/*
 * Runs one Bullet simulation and keeps it matched with the scene's colliders, bodies and joints.
 * Components register into three lists; each fixed step, and each ray cast, first pushes pending
 * changes to Bullet. A step then simulates, corrects the hinges, writes poses back and sends
 * callbacks, in that order. Each registered component points back at its world, and registration,
 * unregistration and teardown keep that pointer and the lists in agreement.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/detail/Access.h"
#include "platform/physics/detail/JointSync.h"
#include "platform/physics/detail/RayQuery.h"
#include "platform/physics/detail/WorldState.h"
#include "platform/physics/detail/WorldSync.h"

namespace platform {

namespace detail {
// The Bullet world keeps plain pointers to the other four parts, so they must be built before it
// and outlive it.
WorldState::WorldState()
    : configuration(std::make_unique<btDefaultCollisionConfiguration>()),
      dispatcher(std::make_unique<btCollisionDispatcher>(configuration.get())),
      broadphase(std::make_unique<btDbvtBroadphase>()),
      solver(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world(std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(), solver.get(),
                                                      configuration.get())) {
    // Bullet keeps only this pointer, so the filter has to live as long as the pair cache uses it.
    world->getPairCache()->setOverlapFilterCallback(&filter);
    world->setGravity(btVector3(0, -9.81f, 0));
    // Only awake objects get their boxes refreshed each step; the sync refreshes the others
    // when they move (see WorldSync).
    world->setForceUpdateAllAabbs(false);
}

WorldState::~WorldState() = default;
} // namespace detail

using detail::Access;

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<detail::WorldState>()) { current_ = this; }

PhysicsWorld::~PhysicsWorld() {
    // Components may outlive the world (the engine drops its modules before or after the
    // scene); they are let go here, so nothing of theirs is left in Bullet or points back.
    detail::WorldState& w = *state_;
    w.contacts.Clear();
    // Joints go before bodies, since a Bullet constraint refers to the bodies it links. The loops
    // reset the fields directly because Unregister() would erase from the list being walked. With
    // world_ null, a component's later OnDisable or destructor does not call into a world that is
    // gone.
    for (HingeJoint* joint : w.joints) {
        detail::JointSync::Remove(w, Access::State(*joint));
        Access::State(*joint).registered = false;
        joint->world_ = nullptr;
    }
    for (detail::BodyState* body : w.bodies) {
        detail::WorldSync::RemoveBody(w, *body);
        body->registered = false;
        body->owner.world_ = nullptr;
    }
    for (detail::ColliderState* collider : w.colliders) {
        detail::WorldSync::RemoveCollider(w, *collider);
        collider->registered = false;
        collider->owner.world_ = nullptr;
    }
    // An older world going away leaves a newer one current.
    if (current_ == this) current_ = nullptr;
}

void PhysicsWorld::FixedStep() {
    detail::WorldState& w = *state_;
    const float dt = Time::fixedDeltaTime;
    // Bodies are pushed before joints are synced, as a hinge can only take hold of bodies already
    // in the world.
    detail::WorldSync::Push(w, dt);
    detail::JointSync::Sync(w, dt);
    // No sub-steps: the engine's fixed step is the simulation step.
    w.world->stepSimulation(dt, 0);
    // Hinges are corrected before the pull, so the Transforms receive the corrected poses and not
    // the raw solver result.
    detail::JointSync::Hold(w);
    detail::WorldSync::Pull(w);
    w.retiredShapes.clear();
    // Callbacks come last, so handlers see the Transforms as this step left them.
    w.contacts.Step(detail::ContactTracker::Collect(*w.dispatcher));
}

void PhysicsWorld::SyncTransforms() {
    // With a time step of 0 Bullet catches up with the scene, but nothing is simulated and no
    // callbacks are sent.
    detail::WorldSync::Push(*state_, 0);
    detail::JointSync::Sync(*state_, 0);
}

Vector3 PhysicsWorld::gravity() const { return detail::FromBullet(state_->world->getGravity()); }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    state_->world->setGravity(detail::ToBullet(gravity));
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, LayerMask mask, TriggerQuery triggers) {
    SyncTransforms();
    auto hits = detail::RayQuery::Cast(*state_, origin, direction, maxDistance, mask, triggers, true);
    // A miss returns before `hit` is written, so the caller's value survives.
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, LayerMask mask, TriggerQuery triggers) {
    SyncTransforms();
    return detail::RayQuery::Cast(*state_, origin, direction, maxDistance, mask, triggers, false);
}

PhysicsWorld::StepFigures PhysicsWorld::lastStep() const noexcept {
    const auto& f = state_->contacts.figures();
    return {f.pairs, f.events, f.calls};
}

int PhysicsWorld::colliderCount() const noexcept { return static_cast<int>(state_->colliders.size()); }

// --- registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Collider& collider) {
    // A collider belongs to one world at a time: registering again does nothing, and a newer world
    // does not take over those of an older one.
    if (collider.world_) return;
    detail::ColliderState& c = Access::State(collider);
    collider.world_ = this;
    c.registered = true;
    // Marked dirty even if nothing was changed, because this world has not yet been given the
    // collider.
    c.dirty = true;
    c.seenChange = detail::kNeverSeen;
    state_->colliders.push_back(&c);
}

void PhysicsWorld::Unregister(Collider& collider, bool silent) {
    if (collider.world_ != this) return;
    detail::WorldState& w = *state_;
    detail::ColliderState& c = Access::State(collider);
    c.registered = false;
    // Contacts are dropped while the collider's state is still whole; `silent` decides whether the
    // other sides are owed an exit.
    w.contacts.Forget(c, silent);
    detail::WorldSync::RemoveCollider(w, c);
    // The list holds plain pointers into the component's own state, so an entry left behind would
    // dangle once the collider is destroyed.
    std::erase(w.colliders, &c);
    collider.world_ = nullptr;
}

void PhysicsWorld::Register(Rigidbody& body) {
    if (body.world_) return;
    detail::WorldState& w = *state_;
    detail::BodyState& b = Access::State(body);
    body.world_ = this;
    b.registered = true;
    b.modeDirty = true;
    w.bodies.push_back(&b);
    // Colliders below now belong to this body (or to one nearer them).
    for (detail::ColliderState* c : w.colliders) {
        // The attached body is found by walking up the hierarchy, so a newly enabled body can
        // change the answer for colliders registered long before it.
        if (c->owner.transform().IsChildOf(body.transform())) c->dirty = true;
    }
}

void PhysicsWorld::Unregister(Rigidbody& body) {
    // Covers both a body that never joined and one that belongs to another world.
    if (body.world_ != this) return;
    detail::WorldState& w = *state_;
    detail::BodyState& b = Access::State(body);
    b.registered = false;
    // Joints let go of the body first, so that no constraint still refers to it when it leaves
    // Bullet.
    detail::JointSync::Forget(w, b);
    detail::WorldSync::RemoveBody(w, b);
    std::erase(w.bodies, &b);
    body.world_ = nullptr;
}

void PhysicsWorld::Register(HingeJoint& joint) {
    if (joint.world_) return;
    joint.world_ = this;
    Access::State(joint).registered = true;
    // Only listed here; the link itself is made by a later JointSync::Sync, so enabling a joint
    // before its body works.
    state_->joints.push_back(&joint);
}

void PhysicsWorld::Unregister(HingeJoint& joint) {
    if (joint.world_ != this) return;
    // The constraint leaves Bullet before the joint leaves the list, while its state is still
    // there to find it by.
    detail::JointSync::Remove(*state_, Access::State(joint));
    Access::State(joint).registered = false;
    std::erase(state_->joints, &joint);
    joint.world_ = nullptr;
}

} // namespace platform
