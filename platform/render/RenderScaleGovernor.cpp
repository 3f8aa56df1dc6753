#include "platform/render/RenderScaleGovernor.h"

#include <algorithm>

namespace platform {

float RenderScaleGovernor::Observe(double frameSeconds, double budget, float scale) noexcept {
    if (settled_ || !(frameSeconds > 0) || frameSeconds > 0.5 || !(budget > 0)) return scale;
    windowSeconds_ += frameSeconds;
    ++windowFrames_;
    // Pacing is never exact: a frame up to a tenth over its budget counts as on time.
    if (frameSeconds > budget * 1.1) slowSeconds_ += frameSeconds;
    if (windowSeconds_ < kWindow) return scale;
    const bool slow = slowSeconds_ > windowSeconds_ * 0.75;
    const double mean = windowSeconds_ / windowFrames_;
    windowSeconds_ = slowSeconds_ = 0;
    windowFrames_ = 0;
    if (beforeStep_ > 0 && mean > beforeStep_ * (1 - kPays)) {
        settled_ = true;
        return scaleBeforeStep_;
    }
    beforeStep_ = 0;
    if (!slow || scale <= kLeast + 1e-3f) return scale;
    beforeStep_ = mean;
    scaleBeforeStep_ = scale;
    return std::max(kLeast, scale - kStep);
}

} // namespace platform
