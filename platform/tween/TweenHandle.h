#pragma once
// TweenHandle: a small, copyable name for one tween, returned by every Tween creator.
//
// Setters chain and apply at once, so those called in the frame the tween is created take
// effect before it first advances:
//
//   Tween::Move(transform(), target, 0.3f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//
// A handle outlives its tween harmlessly: once the tween has ended (completed, killed, or its
// target destroyed), every setter does nothing and isActive() is false.

#include <cstdint>
#include <functional>

#include "platform/tween/Easing.h"

namespace platform {

class Component;
namespace detail {
class TweenRegistry;
}

class TweenHandle {
public:
    /// A handle that names no tween.
    TweenHandle() = default;

    /// Waits `seconds` of game time, counted from the next advance, before the tween reads its
    /// start value and begins. No effect once it has begun.
    TweenHandle& SetDelay(float seconds);
    /// The easing curve (OutQuad unless set).
    TweenHandle& SetEase(Ease ease);
    /// Runs `action` once, in the frame the tween reaches its end value; never when the tween
    /// is killed or its target or owner is destroyed. Replaces an earlier completion callback.
    TweenHandle& OnComplete(std::function<void()> action);
    /// Ties the tween to `owner` as well: it ends silently when `owner` is destroyed, and an
    /// exception thrown by its callbacks is reported as `owner`'s. Use it when the completion
    /// callback captures a component other than the target's.
    TweenHandle& SetOwner(const Component& owner);

    /// Stops the tween where it is; its completion callback does not run.
    void Kill();
    /// Ends the tween now: sets its end value and runs its completion callback (unless its
    /// target or owner is already destroyed).
    void Complete();

    /// True while the tween waits out its delay or runs.
    [[nodiscard]] bool isActive() const;

private:
    friend class detail::TweenRegistry;
    TweenHandle(std::uint32_t slot, std::uint32_t generation) noexcept
        : slot_(slot), generation_(generation) {}

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0; // 0: no tween
};

} // namespace platform
