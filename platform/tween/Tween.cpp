#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/tween/detail/TweenRegistry.h"

namespace platform {

using detail::TweenKind;
using detail::TweenRegistry;
using detail::TweenState;

namespace {

TweenHandle StartTransformTween(TweenTarget target, TweenKind kind, bool local, Vector4 to, float duration,
                                int axis = 0) {
    TweenState state;
    state.target = &target.transform();
    state.life = state.target->liveness();
    state.kind = kind;
    state.local = local;
    state.to = to;
    state.duration = std::max(duration, 0.0f);
    state.axis = static_cast<std::uint8_t>(axis);
    return TweenRegistry::Instance().Add(std::move(state));
}

TweenHandle StartRotate(TweenTarget target, bool local, const Vector3& to, float duration, RotateMode mode) {
    if (mode == RotateMode::FastBeyond360) {
        return StartTransformTween(target, TweenKind::RotateEuler, local, Vector4(to, 0), duration);
    }
    const Quaternion q = Math::Euler(to);
    return StartTransformTween(target, TweenKind::RotateFast, local, Vector4(q.x, q.y, q.z, q.w), duration);
}

} // namespace

TweenHandle Tween::Move(TweenTarget target, Vector3 to, float duration) {
    return StartTransformTween(target, TweenKind::Move, false, Vector4(to, 0), duration);
}

TweenHandle Tween::LocalMove(TweenTarget target, Vector3 to, float duration) {
    return StartTransformTween(target, TweenKind::Move, true, Vector4(to, 0), duration);
}

TweenHandle Tween::MoveAxis(TweenTarget target, int axis, bool local, float to, float duration) {
    return StartTransformTween(target, TweenKind::MoveAxis, local, Vector4(to, 0, 0, 0), duration, axis);
}

TweenHandle Tween::Rotate(TweenTarget target, Vector3 to, float duration, RotateMode mode) {
    return StartRotate(target, false, to, duration, mode);
}

TweenHandle Tween::LocalRotate(TweenTarget target, Vector3 to, float duration, RotateMode mode) {
    return StartRotate(target, true, to, duration, mode);
}

TweenHandle Tween::Scale(TweenTarget target, Vector3 to, float duration) {
    return StartTransformTween(target, TweenKind::Scale, true, Vector4(to, 0), duration);
}

TweenHandle Tween::ScaleAxis(TweenTarget target, int axis, float to, float duration) {
    return StartTransformTween(target, TweenKind::ScaleAxis, true, Vector4(to, 0, 0, 0), duration, axis);
}

TweenHandle Tween::Float(TweenOwner owner, float from, float to, float duration,
                         std::function<void(float)> onUpdate) {
    return Custom(std::move(owner),
                  {.apply =
                       [from, to, onUpdate = std::move(onUpdate)](float p) {
                           if (onUpdate) onUpdate(p == 1.0f ? to : detail::LerpUnclamped(from, to, p));
                       }},
                  duration);
}

TweenHandle Tween::Color(TweenOwner owner, platform::Color from, platform::Color to, float duration,
                         std::function<void(platform::Color)> onUpdate) {
    return Custom(std::move(owner),
                  {.apply =
                       [from, to, onUpdate = std::move(onUpdate)](float p) {
                           if (onUpdate) onUpdate(p == 1.0f ? to : detail::LerpUnclamped(from, to, p));
                       }},
                  duration);
}

TweenHandle Tween::Custom(TweenOwner owner, TweenTrack track, float duration) {
    TweenState state;
    state.life = owner.liveness();
    state.kind = TweenKind::Custom;
    state.duration = std::max(duration, 0.0f);
    auto& extras = TweenRegistry::ExtrasOf(state);
    extras.track = std::move(track);
    extras.owner = owner.component();
    return TweenRegistry::Instance().Add(std::move(state));
}

std::size_t Tween::KillOf(const Liveness* target, bool complete) {
    return TweenRegistry::Instance().KillOf(target, complete);
}

} // namespace platform
