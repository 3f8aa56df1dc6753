#pragma once
// Internal: turns the touching pairs Bullet found in a step into trigger and collision
// callbacks, by comparing them with the pairs of the step before.
//
// Pairs are keyed by the two colliders' creation serials, so the order of callbacks never
// depends on addresses. Within a step: exits owed by colliders that went away, then exits of
// pairs that separated, then enters, then stays, then collision enters, then exits owed by
// colliders that went away inside those callbacks. A callback may switch off, deactivate or
// move anything; every delivery checks again that both colliders are still there, still
// taking part, and that their pair still exists.

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class btCollisionDispatcher;

namespace platform {
class Collider;
}

namespace platform::detail {

struct ColliderState;

enum class PairKind : std::uint8_t { Trigger, Collision };

/// One touching pair found after a step; `lo` has the smaller creation serial.
struct Overlap {
    ColliderState* lo = nullptr;
    ColliderState* hi = nullptr;
    PairKind kind = PairKind::Trigger;
    /// A contact point in world space.
    Vector3 point{0, 0, 0};
    /// Unit normal pointing from `hi` toward `lo`.
    Vector3 normal{0, 0, 0};
    /// The sides' body velocities going into the step (zero without a body).
    Vector3 loVelocity{0, 0, 0};
    Vector3 hiVelocity{0, 0, 0};
};

struct ContactFigures {
    int pairs = 0;
    int events = 0;
    int calls = 0;
};

class ContactTracker {
public:
    /// The pairs touching in Bullet's contact manifolds, as the callback rule counts them.
    [[nodiscard]] static std::vector<Overlap> Collect(btCollisionDispatcher& dispatcher);

    /// Compares `overlaps` with the last step's pairs and sends the callbacks.
    void Step(std::vector<Overlap> overlaps);
    /// Drops every pair `collider` is in; unless `silent`, each other side that heard the pair's
    /// enter is owed an exit, sent in the next callback phase.
    void Forget(const ColliderState& collider, bool silent);
    /// Forgets every pair and owed exit, sending nothing.
    void Clear() noexcept;

    [[nodiscard]] const ContactFigures& figures() const noexcept { return figures_; }

private:
    struct Pair {
        std::uint64_t lo = 0, hi = 0;
        Ref<Collider> a, b; // a has serial lo
        PairKind kind = PairKind::Trigger;
        bool heardA = false, heardB = false;
    };
    struct OwedExit {
        Ref<Collider> recipient;
        Ref<Collider> other;
    };

    [[nodiscard]] Pair* Find(std::uint64_t lo, std::uint64_t hi) noexcept;
    /// The pair is still tracked and both its colliders still take part: a callback may have
    /// destroyed or switched off either, so delivery checks again after each one.
    [[nodiscard]] bool Live(std::uint64_t lo, std::uint64_t hi) noexcept;
    void Enter(std::uint64_t lo, std::uint64_t hi);
    void Stay(std::uint64_t lo, std::uint64_t hi);
    void Touch(const Overlap& overlap);
    void Exit(const Pair& pair);
    void DeliverOwed();
    template <typename Call, typename Valid>
    void Deliver(Collider& self, const char* callback, Call call, Valid valid);

    std::vector<Pair> pairs_; // sorted by (lo, hi)
    std::vector<OwedExit> owed_;
    ContactFigures figures_;
};

} // namespace platform::detail
