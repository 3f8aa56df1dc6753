#include "platform/render/RenderScaleGovernor.h"

#include <algorithm>

namespace platform {

float RenderScaleGovernor::Observe(double frameSeconds, double budget, float scale) noexcept {
    if (!(frameSeconds > 0) || frameSeconds > 0.5 || !(budget > 0)) return scale;
    windowSeconds_ += frameSeconds;
    // Pacing is never exact: a frame up to a tenth over its budget counts as on time.
    if (frameSeconds > budget * 1.1) slowSeconds_ += frameSeconds;
    if (windowSeconds_ < kWindow) return scale;
    const bool slow = slowSeconds_ > windowSeconds_ * 0.75;
    windowSeconds_ = slowSeconds_ = 0;
    if (!slow || scale <= kLeast + 1e-3f) return scale;
    return std::max(kLeast, scale - kStep);
}

} // namespace platform
