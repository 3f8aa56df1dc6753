#pragma once
// The lawn's measurement shader: kernel "CSMain", 8 × 8 × 1 threads a group, one thread per
// pixel of texture "Input" (a copy of a patch's cut mask). Each thread stores the pixel's cut
// value — 0 where the grass stands, 1 where it is fully cut: the red byte / 255 — as a float
// into buffer "diffSum" at y × resolution + x, "resolution" being the row length in pixels.
// The mean of the buffer is then the mowed share of the patch.
//
// Dispatched with (width / 8, height / 8, 1) groups, so a mask whose sides are not multiples of
// 8 would leave its edge pixels unmeasured; PercentageChecker refuses such masks.

#include <memory>
#include <string_view>

namespace platform {
class ComputeShader;
}

/// The name the measurement shader is registered under.
inline constexpr std::string_view kCutMeasureShaderName = "CutMeasure";

/// Registers the measurement shader under kCutMeasureShaderName (replacing an earlier one) and
/// returns it. Content calls it once at start-up and hands the shader to its patches.
std::shared_ptr<platform::ComputeShader> RegisterCutMeasureKernel();
