#pragma once
// TweenSystem: runs every tween, once per frame.
//
// Frame phase 6 (after routines, before LateUpdate): the loop calls Advance(Time::deltaTime).
// Each live tween moves on by that much game time; one whose delay ends reads its start value
// first; one that reaches its duration takes its exact end value and its completion callback
// runs there and then. A tween created earlier in the frame advances in this frame's Advance;
// one created during Advance (from a callback) begins with the next. Tweens run on inactive
// objects too (a hidden panel still slides into place); a tween whose target or owner has
// been destroyed ends silently.
//
// Callbacks that throw are caught: the error is logged, naming the owning component when
// there is one (otherwise one line "tween callback: <what>"), that tween ends, the rest go on.

#include <cstddef>

namespace platform {

class TweenSystem {
public:
    /// Advances every live tween by `deltaTime` seconds of game time (frame phase 6). A call
    /// from inside a tween callback is refused with an error line.
    static void Advance(float deltaTime);
    /// Ends every tween at once, without completion callbacks (on shutdown, in test set-ups).
    static void KillAll();
    /// Tweens waiting out their delay or running, including ones created this frame.
    [[nodiscard]] static std::size_t ActiveCount() noexcept;
};

} // namespace platform
