// The transform kinds the runner knows itself: where each reads its start and writes its value.
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/detail/TweenState.h"

namespace platform::detail {

namespace {

// The stored order is x, y, z, w, but this constructor takes w first; BeginTransformTween packs
// the start value in the same order.
Quaternion ToQuaternion(const Vector4& v) noexcept { return Quaternion(v.w, v.x, v.y, v.z); }

// Math::Slerp clamps its t; overshooting easings need the arc continued past both ends.
Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) noexcept {
    float cosTheta = glm::dot(a, b);
    if (cosTheta < 0) { // the same rotation the shorter way round
        b = -b;
        cosTheta = -cosTheta;
    }
    // Nearly equal rotations take a straight blend, because both sine weights below shrink towards
    // zero with theta and would leave normalize almost nothing to scale.
    if (cosTheta > 0.9995f) return glm::normalize(a + (b - a) * t);
    const float theta = std::acos(cosTheta);
    // The usual division by sin(theta) is left to normalize. With t = 1.1 the first weight turns
    // negative, which carries the result past b.
    return glm::normalize(a * std::sin((1 - t) * theta) + b * std::sin(t * theta));
}

Vector3 Blend3(const TweenState& s, float p) noexcept {
    // At exactly 1 the stored end value is returned untouched, so no rounding from the blend is
    // left on the target.
    return p == 1.0f ? Vector3(s.to) : LerpUnclamped(Vector3(s.from), Vector3(s.to), p);
}

float Blend1(const TweenState& s, float p) noexcept {
    return p == 1.0f ? s.to.x : LerpUnclamped(s.from.x, s.to.x, p);
}

} // namespace

// Step calls this once the delay is over, so a tween starts from where its target is then, not
// where it was at creation. Custom tweens must not come here, since their null target is
// dereferenced first.
void BeginTransformTween(TweenState& s) {
    Transform& t = *s.target;
    switch (s.kind) {
    case TweenKind::Move:
        s.from = Vector4(s.local ? t.localPosition() : t.position(), 0);
        break;
    case TweenKind::MoveAxis:
        s.from.x = (s.local ? t.localPosition() : t.position())[s.axis];
        break;
    case TweenKind::RotateFast: {
        const Quaternion q = s.local ? t.localRotation() : t.rotation();
        s.from = Vector4(q.x, q.y, q.z, q.w);
        break;
    }
    case TweenKind::RotateEuler:
        s.from = Vector4(s.local ? t.localEulerAngles() : t.eulerAngles(), 0);
        break;
    case TweenKind::Scale:
        s.from = Vector4(t.localScale(), 0);
        break;
    case TweenKind::ScaleAxis:
        s.from.x = t.localScale()[s.axis];
        break;
    case TweenKind::Custom:
        break;
    }
}

void ApplyTransformTween(const TweenState& s, float p) {
    Transform& t = *s.target;
    switch (s.kind) {
    case TweenKind::Move:
        if (s.local) {
            t.SetLocalPosition(Blend3(s, p));
        } else {
            t.SetPosition(Blend3(s, p));
        }
        break;
    case TweenKind::MoveAxis: {
        // The whole vector is read afresh on each call and one component replaced, so tweens of x
        // and y can run together without undoing each other.
        Vector3 position = s.local ? t.localPosition() : t.position();
        position[s.axis] = Blend1(s, p);
        if (s.local) {
            t.SetLocalPosition(position);
        } else {
            t.SetPosition(position);
        }
        break;
    }
    case TweenKind::RotateFast: {
        const Quaternion to = ToQuaternion(s.to);
        const Quaternion q = p == 1.0f ? to : SlerpUnclamped(ToQuaternion(s.from), to, p);
        if (s.local) {
            t.SetLocalRotation(q);
        } else {
            t.SetRotation(q);
        }
        break;
    }
    case TweenKind::RotateEuler:
        if (s.local) {
            // Angles blend component by component, so 0 to 360 passes through 180 and makes a full
            // turn, where RotateFast would take the shorter arc.
            t.SetLocalEulerAngles(Blend3(s, p));
        } else {
            t.SetEulerAngles(Blend3(s, p));
        }
        break;
    case TweenKind::Scale:
        t.SetLocalScale(Blend3(s, p));
        break;
    case TweenKind::ScaleAxis: {
        Vector3 scale = t.localScale();
        scale[s.axis] = Blend1(s, p);
        t.SetLocalScale(scale);
        break;
    }
    case TweenKind::Custom:
        break;
    }
}

} // namespace platform::detail
