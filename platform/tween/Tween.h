#pragma once
// Tween: the creators of tweens, and kills by target.
//
//   Tween::Scale(levelCanvas, 0.0f, 0.5f);                                   // OutQuad, the default
//   Tween::Move(transform(), target, 0.3f).SetDelay(0.2f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   Tween::LocalRotate(wheel, {0, 0, -360.0f * turns}, spinTime, RotateMode::FastBeyond360);
//   Tween::Float(*this, 0.0f, 1.0f, 0.5f, [this](float v) { ... });
//
// Sections: transforms (move, rotate, scale) · values (float, colour, any property) · kills.
//
// Every creator starts a tween of `duration` seconds of game time (0 completes on the first
// advance) and returns its handle, which may be dropped. The tween reads its start value when
// its delay ends, not when it is created. Transform tweens end silently when their target is
// destroyed; value tweens when their owner is.

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenOwner.h"
#include "platform/tween/TweenTarget.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

class Graphic;

/// How a rotate tween turns toward its Euler target.
enum class RotateMode {
    /// The shortest way from the start rotation to the target rotation (a spherical blend):
    /// a target of 360° about y does not turn at all.
    Fast,
    /// Every degree of the way: Euler angles are blended from the start Euler angles (each
    /// 0..360) to the target, so a target of 720° about y spins twice.
    FastBeyond360,
};

namespace detail {
// Unclamped blends, so that overshooting easings overshoot the values too.
inline float LerpUnclamped(float a, float b, float p) noexcept { return a + (b - a) * p; }
inline Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float p) noexcept { return a + (b - a) * p; }
inline Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float p) noexcept { return a + (b - a) * p; }
inline Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float p) noexcept { return a + (b - a) * p; }
inline Color LerpUnclamped(const Color& a, const Color& b, float p) noexcept { return Lerp(a, b, p); }

template <typename T>
concept Tweenable = std::copyable<T> && requires(const T& a, float p) {
    { LerpUnclamped(a, a, p) } -> std::convertible_to<T>;
};
} // namespace detail

class Tween {
public:
    // --- transforms ----------------------------------------------------------------------------
    /// Moves the target's world position to `to`.
    static TweenHandle Move(TweenTarget target, Vector3 to, float duration);
    /// Moves the target's local position to `to`.
    static TweenHandle LocalMove(TweenTarget target, Vector3 to, float duration);
    /// Moves one coordinate of the world position to `to`; the other two are left as they are
    /// each frame, so another tween may drive them.
    static TweenHandle MoveX(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 0, false, to, duration);
    }
    static TweenHandle MoveY(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 1, false, to, duration);
    }
    static TweenHandle MoveZ(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 2, false, to, duration);
    }
    /// Moves one coordinate of the local position to `to`.
    static TweenHandle LocalMoveX(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 0, true, to, duration);
    }
    static TweenHandle LocalMoveY(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 1, true, to, duration);
    }
    static TweenHandle LocalMoveZ(TweenTarget target, float to, float duration) {
        return MoveAxis(target, 2, true, to, duration);
    }

    /// Turns the target's world rotation to the Euler angles `to` (degrees).
    static TweenHandle Rotate(TweenTarget target, Vector3 to, float duration,
                              RotateMode mode = RotateMode::Fast);
    /// Turns the target's local rotation to the Euler angles `to` (degrees).
    static TweenHandle LocalRotate(TweenTarget target, Vector3 to, float duration,
                                   RotateMode mode = RotateMode::Fast);

    /// Scales the target's local scale to `to`.
    static TweenHandle Scale(TweenTarget target, Vector3 to, float duration);
    /// Scales the target's local scale to (`to`, `to`, `to`).
    static TweenHandle Scale(TweenTarget target, float to, float duration) {
        return Scale(target, Vector3(to), duration);
    }
    /// Scales one axis of the local scale to `to`.
    static TweenHandle ScaleX(TweenTarget target, float to, float duration) {
        return ScaleAxis(target, 0, to, duration);
    }
    static TweenHandle ScaleY(TweenTarget target, float to, float duration) {
        return ScaleAxis(target, 1, to, duration);
    }
    static TweenHandle ScaleZ(TweenTarget target, float to, float duration) {
        return ScaleAxis(target, 2, to, duration);
    }

    // --- values --------------------------------------------------------------------------------
    /// Blends a float from `from` to `to`, calling `onUpdate` with the value at every advance
    /// (the last call gets exactly `to`), while `owner` lives.
    static TweenHandle Float(TweenOwner owner, float from, float to, float duration,
                             std::function<void(float)> onUpdate);
    /// Blends a colour channel by channel from `from` to `to`, calling `onUpdate` with the
    /// colour at every advance (the last call gets exactly `to`), while `owner` lives.
    static TweenHandle Color(TweenOwner owner, platform::Color from, platform::Color to, float duration,
                             std::function<void(platform::Color)> onUpdate);
    /// Tweens any property to `to`: `get` reads the start value when the delay ends, `set`
    /// writes the value at every advance (the last write is exactly `to`). T is float, Vector2,
    /// Vector3, Vector4 or Color. Both run only while `owner` lives.
    template <typename T>
    static TweenHandle Value(TweenOwner owner, std::type_identity_t<std::function<T()>> get,
                             std::type_identity_t<std::function<void(T)>> set, T to, float duration);
    /// Fades a UI image's or text's alpha to `alpha`, keeping its colour, while it lives
    /// (made with the UI, in platform/ui/TweenFade.cpp).
    static TweenHandle Fade(Graphic& graphic, float alpha, float duration);
    /// Tweens a property described by `track` (see TweenTrack.h), while `owner` lives.
    static TweenHandle Custom(TweenOwner owner, TweenTrack track, float duration);

    // --- kills ---------------------------------------------------------------------------------
    /// Stops, without completion callbacks, every tween that drives `target` (a transform or
    /// its object: they are one target), is owned by it, or was tied to it with SetOwner.
    /// Returns how many were stopped.
    template <Referenceable T> static std::size_t Kill(const T& target) {
        return KillOf(target.liveness().get(), false);
    }
    template <typename T> static std::size_t Kill(const Ref<T>& target) { return target ? Kill(*target) : 0; }
    /// Ends the same tweens at once: each takes its end value and runs its completion callback.
    template <Referenceable T> static std::size_t Complete(const T& target) {
        return KillOf(target.liveness().get(), true);
    }
    template <typename T> static std::size_t Complete(const Ref<T>& target) {
        return target ? Complete(*target) : 0;
    }

private:
    static TweenHandle MoveAxis(TweenTarget target, int axis, bool local, float to, float duration);
    static TweenHandle ScaleAxis(TweenTarget target, int axis, float to, float duration);
    static std::size_t KillOf(const Liveness* target, bool complete);
};

template <typename T>
TweenHandle Tween::Value(TweenOwner owner, std::type_identity_t<std::function<T()>> get,
                         std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    static_assert(detail::Tweenable<T>,
                  "Tween::Value blends float, Vector2, Vector3, Vector4 or Color values");
    auto from = std::make_shared<T>(to);
    TweenTrack track;
    track.begin = [from, get = std::move(get)] { *from = get(); };
    track.apply = [from, to, set = std::move(set)](float p) {
        set(p == 1.0f ? to : detail::LerpUnclamped(*from, to, p));
    };
    return Custom(std::move(owner), std::move(track), duration);
}

} // namespace platform
