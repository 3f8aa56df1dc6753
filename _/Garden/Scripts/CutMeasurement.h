#pragma once
// CutMeasurement: how a patch reads its mowed share from its cut mask. Whatever the way, the
// answer is the same: the mean, over every texel of the mask, of the cut value the measurement
// kernel "CSMain" gives a texel (its red byte / 255; see CutMeasureKernel.h), from 0 (nothing
// mowed) to 1 (all of it).
//
// Two ways to get it:
//   Reference   the kernel's own path — copy the mask, dispatch the kernel over every texel,
//               read the whole buffer back and sum it. O(width × height) per measurement.
//   RunningSum  the mask's running channel sum, which every brush stamp keeps current
//               (Texture::ChannelSum). O(1) per measurement, whatever the mask size.
// The game measures every patch on every physics step, so it uses RunningSum; Reference stays
// as the definition the fast way is checked against (tests and bench/GrassMeasureBench.cpp).

#include <memory>

namespace platform {
class Texture;
}

/// Which way a PercentageChecker measures.
enum class CutMeasureMode { RunningSum, Reference };

class CutMeasurement {
public:
    virtual ~CutMeasurement() = default;

    /// The mowed share of `mask`, 0..1. `mask` has the size the measurement was made for.
    [[nodiscard]] virtual float Measure(const std::shared_ptr<platform::Texture>& mask) = 0;
};
