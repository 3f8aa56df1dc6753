#pragma once
// FramePacer: when a window run's next frame may start under a frame-rate cap.
//
// Frames are due on a fixed beat of one period from the first: a frame that starts a little
// late (a sleep that woke a millisecond after it was asked to, a frame that ran a little long)
// leaves the next one less to wait, so the rate holds at the cap on average instead of falling
// by every overshoot. A run that fell more than a period behind (a stall, a slow stretch) starts
// a new beat from now rather than rushing frames out to catch up.

namespace platform {

class FramePacer {
public:
    /// The time on the caller's clock, in seconds, at which the frame asked for at `now` may
    /// start, for frames `period` seconds apart; `now` itself without a cap (a period of 0 or
    /// less), which also forgets the beat.
    [[nodiscard]] double StartAt(double now, double period) noexcept;

private:
    double due_ = 0;
    bool running_ = false;
};

} // namespace platform
