#pragma once
// RenderScaleGovernor: the automatic choice of RenderSettings::renderScale. It watches frame
// times in windows of about 1.5 s; when most of a window's time went to frames more than a
// tenth over their budget, it lowers the scale by kStep, never under kLeast. A frame over half a
// second is a stall (a load, a dragged window), not a trend, and is left out.
//
// A smaller 3D frame saves pixels, which pays only while pixels are what a frame waits for: a
// software rasteriser whose calling thread is busy with vertices and triangles gains next to
// nothing and loses sharpness. So the window after a step is held against the one before it:
// unless its frames took at least kPays less time on average, the step is taken back and the
// scale stays as it is from then on. Otherwise it never raises the scale: a frame held back to
// its frame rate cannot tell how much room it has.

namespace platform {

class RenderScaleGovernor {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kLeast = 0.6f;
    static constexpr double kWindow = 1.5;
    /// The share by which a step must shorten the mean frame time to be kept.
    static constexpr double kPays = 0.05;

    /// Takes one frame's time in seconds against `budget` (seconds a frame may take) and
    /// returns the scale to draw at from now on, starting from `scale`.
    [[nodiscard]] float Observe(double frameSeconds, double budget, float scale) noexcept;
    /// Whether it stopped changing the scale because a step did not pay.
    [[nodiscard]] bool settled() const noexcept { return settled_; }

private:
    double windowSeconds_ = 0;
    double slowSeconds_ = 0;
    int windowFrames_ = 0;
    // The mean frame time of the window that led to the last step; 0 when none is on trial.
    double beforeStep_ = 0;
    float scaleBeforeStep_ = 1;
    bool settled_ = false;
};

} // namespace platform
