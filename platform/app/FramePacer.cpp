#include "platform/app/FramePacer.h"

namespace platform {

double FramePacer::StartAt(double now, double period) noexcept {
    if (period <= 0) {
        running_ = false;
        return now;
    }
    if (!running_ || now > due_ + period) {
        // The first frame, or one more than a beat late: the beat starts over here.
        running_ = true;
        due_ = now + period;
        return now;
    }
    const double start = now > due_ ? now : due_;
    due_ += period;
    return start;
}

} // namespace platform
