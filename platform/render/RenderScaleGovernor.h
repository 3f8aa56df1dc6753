#pragma once
// RenderScaleGovernor: the automatic choice of RenderSettings::renderScale. It watches frame
// times in windows of about 1.5 s; when most of a window's time went to frames more than a
// tenth over their budget, it lowers the scale by kStep, never under kLeast. A frame over half a
// second is a stall (a load, a dragged window), not a trend, and is left out. It never raises
// the scale: a frame held back to its frame rate cannot tell how much room it has.

namespace platform {

class RenderScaleGovernor {
public:
    static constexpr float kStep = 0.1f;
    static constexpr float kLeast = 0.6f;
    static constexpr double kWindow = 1.5;

    /// Takes one frame's time in seconds against `budget` (seconds a frame may take) and
    /// returns the scale to draw at from now on, starting from `scale`.
    [[nodiscard]] float Observe(double frameSeconds, double budget, float scale) noexcept;

private:
    double windowSeconds_ = 0;
    double slowSeconds_ = 0;
};

} // namespace platform
