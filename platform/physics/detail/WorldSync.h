#pragma once
// Internal: keeps Bullet in step with the scene — pushes what code changed before a step or a
// query, pulls dynamic bodies back after a step, and takes things out when they leave.

namespace platform::detail {

struct WorldState;
struct ColliderState;
struct BodyState;

class WorldSync {
public:
    /// Brings Bullet up to date: attachments, trigger flags, shapes, moved colliders, body
    /// settings and moved bodies. `dt` > 0 before a step (forces are staged and kinematic
    /// velocities measured then); 0 for a query.
    static void Push(WorldState& world, float dt);
    /// Writes dynamic bodies' poses back to their Transforms.
    static void Pull(WorldState& world);
    /// Takes a collider out of Bullet (out of the world, or out of its body's compound).
    static void RemoveCollider(WorldState& world, ColliderState& collider);
    /// Takes a body out of Bullet; its colliders are attached anew at the next push.
    static void RemoveBody(WorldState& world, BodyState& body);
};

} // namespace platform::detail
