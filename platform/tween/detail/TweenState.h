#pragma once
// The runner's record of one tween, split hot and cold.
//
// TweenState is what Advance walks every frame, kept contiguous in one vector: times, the two
// end values and the target. TweenExtras holds what only some tweens have (callbacks, a second
// owner); plain moves and scales carry none. Extras are shared so that a callback being run
// stays alive even if its tween is killed from inside it.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenTrack.h"

namespace platform {
class Component;
class Transform;
} // namespace platform

namespace platform::detail {

enum class TweenKind : std::uint8_t { Move, MoveAxis, RotateFast, RotateEuler, Scale, ScaleAxis, Custom };

struct TweenExtras {
    TweenTrack track; // Custom tweens only
    std::function<void()> onComplete;
    std::shared_ptr<Liveness> link;   // a second life the tween ends with (SetOwner)
    const Component* owner = nullptr; // named in fault lines
};

struct TweenState {
    // Vectors in xyz; one-axis values in x; Fast rotations as quaternions (x, y, z, w).
    Vector4 from{0.0f};
    Vector4 to{0.0f};
    // Seconds since the tween began; negative while the delay runs. Summed in double so that
    // sixty frames of 1/60 s (a float a hair above it) reach 1 s on the sixtieth frame.
    double clock = 0;
    float duration = 0;
    std::uint32_t slot = 0;
    Transform* target = nullptr;    // null for Custom tweens
    std::shared_ptr<Liveness> life; // the target's, or the owner's
    std::shared_ptr<TweenExtras> extras;
    TweenKind kind = TweenKind::Custom;
    Ease ease = Ease::OutQuad;
    std::uint8_t axis = 0;
    bool local = false;
    bool started = false;
    bool done = false;
};

/// Reads the start value of a transform tween from its target.
void BeginTransformTween(TweenState& state);
/// Writes a transform tween's value at eased progress `p`; at exactly 1, its end value.
void ApplyTransformTween(const TweenState& state, float p);

} // namespace platform::detail
