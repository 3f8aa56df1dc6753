#pragma once
// PhysicsWorld: the engine module that runs the physics on Bullet.
//
// Each fixed step (Time::fixedDeltaTime, one Bullet step, no sub-steps):
//   1. push: what code and tweens changed since the last look goes to Bullet — colliders that
//      were enabled, switched, resized or moved (a Transform change count tells which moved),
//      kinematic bodies, dynamic bodies teleported by code, body settings, joints, motors;
//   2. step: contacts are found, then bodies are solved and moved;
//   3. pull: dynamic bodies' poses are written back to their Transforms;
//   4. callbacks: trigger and collision callbacks, as Collider.h states the rule, through
//      RunGuarded so a throwing handler is logged and the rest still run.
// Order is by collider creation, so a headless run repeats exactly.
//
// Colliders, bodies and joints register with Current() when they are enabled on an active
// object. The newest world is the current one; without one they simply take no part.

#include <memory>
#include <vector>

#include "platform/core/EngineModule.h"
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace platform {

class Collider;
class Rigidbody;
class HingeJoint;
namespace detail {
struct WorldState;
struct Access;
} // namespace detail

class PhysicsWorld : public EngineModule {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// The world new colliders join, or null before one exists.
    [[nodiscard]] static PhysicsWorld* Current() noexcept { return current_; }

    /// One fixed step: push, step, pull, callbacks.
    void FixedStep() override;
    /// Pushes what moved since the last step into Bullet without stepping (queries do it).
    void SyncTransforms();

    [[nodiscard]] Vector3 gravity() const;
    void SetGravity(const Vector3& gravity);

    /// See Physics::Raycast.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                 LayerMask mask, TriggerQuery triggers);
    /// See Physics::RaycastAll.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                                     float maxDistance, LayerMask mask,
                                                     TriggerQuery triggers);

    /// What the last step produced (figures for benchmarks and tests).
    struct StepFigures {
        /// Pairs touching after the step.
        int pairs = 0;
        /// Callback events: one per side of a pair per enter, stay, exit or collision.
        int events = 0;
        /// Component callbacks run for those events.
        int calls = 0;
    };
    [[nodiscard]] StepFigures lastStep() const noexcept;
    /// Colliders taking part now.
    [[nodiscard]] int colliderCount() const noexcept;

private:
    friend class Collider;
    friend class Rigidbody;
    friend class HingeJoint;
    friend struct detail::Access;

    void Register(Collider& collider);
    /// `silent`: the collider goes with its object, and owes no exits.
    void Unregister(Collider& collider, bool silent);
    void Register(Rigidbody& body);
    void Unregister(Rigidbody& body);
    void Register(HingeJoint& joint);
    void Unregister(HingeJoint& joint);

    static inline PhysicsWorld* current_ = nullptr;
    std::unique_ptr<detail::WorldState> state_;
};

} // namespace platform
