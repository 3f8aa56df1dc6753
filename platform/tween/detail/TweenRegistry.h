#pragma once
// TweenRegistry: the storage and the loop behind Tween, TweenHandle and TweenSystem.
//
// Live tweens sit in one vector in creation order (a later tween of the same property wins).
// Tweens created since the last Advance wait in a second vector and join at the start of the
// next one, so a callback may create tweens while the first vector is walked. Ended tweens are
// only flagged while anything runs; they are swept out when nothing does. Handles name a slot
// and its generation, so a handle to a swept tween finds nothing even after the slot is reused.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "platform/tween/detail/TweenState.h"

namespace platform::detail {

class TweenRegistry {
public:
    /// The one registry of the game.
    [[nodiscard]] static TweenRegistry& Instance();

    /// Takes `state` as a new tween, to begin with the next Advance.
    TweenHandle Add(TweenState state);
    /// The tween `handle` names while it waits or runs, else null. Valid until the next call
    /// that creates, advances or sweeps tweens.
    [[nodiscard]] TweenState* FindActive(const TweenHandle& handle);
    /// `state`'s extras, created when it has none yet.
    [[nodiscard]] static TweenExtras& ExtrasOf(TweenState& state);

    void Advance(float deltaTime);
    void Kill(const TweenHandle& handle, bool complete);
    std::size_t KillOf(const Liveness* target, bool complete);
    void KillAll();
    [[nodiscard]] std::size_t ActiveCount() const noexcept { return active_; }

private:
    struct Slot {
        std::uint32_t generation = 1;
        std::uint32_t index = 0;
        bool pending = false;
    };

    [[nodiscard]] TweenState& At(std::uint32_t slot);
    [[nodiscard]] static bool IsAlive(const TweenState& state) noexcept;
    void MarkDone(TweenState& state) noexcept;
    /// Moves one running tween on; its delay is already over.
    void Step(TweenState& state);
    /// Takes the tween in `slot` to its end value and runs its completion callback.
    void Finish(std::uint32_t slot);
    /// Runs `body`, a callback of a tween with `extras`; false (after logging) when it threw.
    template <typename F> bool Guard(const TweenExtras* extras, F&& body);
    static void Report(const TweenExtras* extras, std::exception_ptr error);
    void Sweep(std::vector<TweenState>& list);
    void SweepAndMerge();

    std::vector<TweenState> states_;
    std::vector<TweenState> pending_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::size_t active_ = 0;
    int busy_ = 0; // > 0 while Advance walks or a callback runs: nothing may be swept
    bool anyDone_ = false;
};

} // namespace platform::detail
