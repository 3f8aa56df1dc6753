#pragma once
// Easings: how a tween's progress through its duration maps to progress through its values.
//
// The curves are the common ones (the formulas on easings.net). Every curve is exactly 0 at 0
// and exactly 1 at 1; OutBack and the elastic curves pass beyond 1 (and InOutElastic below 0)
// on the way, so what they drive overshoots its end value and swings back.

namespace platform {

/// The curve a tween follows; tweens use OutQuad unless told otherwise.
enum class Ease {
    Linear,
    OutQuad,
    OutBack,
    OutQuart,
    InOutQuart,
    OutBounce,
    InOutBounce,
    OutElastic,
    InOutElastic,
};

namespace Easing {

/// Eased progress for linear progress `t` (clamped to 0..1): 0 at 0, 1 at 1.
[[nodiscard]] float Evaluate(Ease ease, float t) noexcept;

} // namespace Easing
} // namespace platform
