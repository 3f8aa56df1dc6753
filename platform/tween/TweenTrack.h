#pragma once
// TweenTrack: a tweened property the runner does not know itself.
//
// This is how a new kind of tween is added without touching the runner: describe how to read
// the start value and how to write a value, and hand the track to Tween::Custom together with
// an owner (see Tween::Value for the usual getter/setter form). For example, an image fade:
//
//   Tween::Value(image, [&image] { return image.alpha(); }, [&image](float a) { image.SetAlpha(a); },
//                0.0f, 0.3f);
//
// Capturing the owner by reference is safe: the tween ends before the owner is gone.

#include <functional>

namespace platform {

struct TweenTrack {
    /// Reads the start value; runs once, when the delay ends. May be empty.
    std::function<void()> begin{};
    /// Writes the value at eased progress `p`: 0 is the start, 1 the end; OutBack and the
    /// elastic easings pass beyond both. It is called with exactly 1 when the tween ends, also
    /// when it is completed early before `begin` ran, so at 1 it must write the end value
    /// without relying on the start.
    std::function<void(float p)> apply{};
};

} // namespace platform
