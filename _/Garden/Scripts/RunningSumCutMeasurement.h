#pragma once
// RunningSumCutMeasurement: the mowed share read from the mask's running red sum — one
// division, however large the mask (see CutMeasurement.h).

#include "Garden/Scripts/CutMeasurement.h"

class RunningSumCutMeasurement final : public CutMeasurement {
public:
    /// The mean red byte of `mask` / 255; O(1).
    [[nodiscard]] float Measure(const std::shared_ptr<platform::Texture>& mask) override;
};
