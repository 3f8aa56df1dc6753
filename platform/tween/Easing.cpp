#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform::Easing {

namespace {

constexpr float kBackC1 = 1.70158f;
constexpr float kBackC3 = kBackC1 + 1.0f;
constexpr float kElasticC4 = 2.0f * std::numbers::pi_v<float> / 3.0f;
constexpr float kElasticC5 = 2.0f * std::numbers::pi_v<float> / 4.5f;
constexpr float kBounceN1 = 7.5625f;
constexpr float kBounceD1 = 2.75f;

float OutBounce(float t) noexcept {
    if (t < 1.0f / kBounceD1) return kBounceN1 * t * t;
    if (t < 2.0f / kBounceD1) {
        t -= 1.5f / kBounceD1;
        return kBounceN1 * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceD1) {
        t -= 2.25f / kBounceD1;
        return kBounceN1 * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceD1;
    return kBounceN1 * t * t + 0.984375f;
}

float Pow4(float x) noexcept { return x * x * x * x; }

} // namespace

float Evaluate(Ease ease, float t) noexcept {
    // The ends are answered here so that every curve lands exactly on 0 and 1: several of the
    // formulas only come within a rounding error of them (OutBack at 0, OutBounce at 1).
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutQuad:
        return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return 1.0f + kBackC3 * u * u * u + kBackC1 * u * u;
    }
    case Ease::OutQuart:
        return 1.0f - Pow4(1.0f - t);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.0f * Pow4(t) : 1.0f - Pow4(-2.0f * t + 2.0f) / 2.0f;
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                        : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    case Ease::OutElastic:
        return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElasticC4) + 1.0f;
    case Ease::InOutElastic:
        return t < 0.5f
                   ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticC5)) / 2.0f
                   : std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticC5) / 2.0f +
                         1.0f;
    }
    return t;
}

} // namespace platform::Easing
