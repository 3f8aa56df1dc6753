#pragma once
// ReferenceCutMeasurement: the mowed share the long way, as the measurement kernel defines it —
// copy the mask into a temporary render texture, run kernel "CSMain" over every texel into
// `sumBuffer`, read the buffer back into `results` (a synchronous wait for the graphics side)
// and average it. One copy, one dispatch and one full read-back per measurement.

#include <memory>
#include <vector>

#include "Garden/Scripts/CutMeasurement.h"

namespace platform {
class ComputeShader;
class GraphicsBuffer;
} // namespace platform

class ReferenceCutMeasurement final : public CutMeasurement {
public:
    /// Measures masks of `width` × `height` texels with kernel "CSMain" of `shader`; the buffer
    /// and the read-back array are sized once, here. A shader without the kernel logs an error
    /// line and leaves the measurement invalid.
    ReferenceCutMeasurement(std::shared_ptr<platform::ComputeShader> shader, int width, int height);
    /// Disposes the buffer.
    ~ReferenceCutMeasurement() override;
    ReferenceCutMeasurement(const ReferenceCutMeasurement&) = delete;
    ReferenceCutMeasurement& operator=(const ReferenceCutMeasurement&) = delete;

    /// True when the kernel was found and the buffer has not been disposed.
    [[nodiscard]] bool isValid() const noexcept;
    /// The mean of the kernel's cut values over every texel of `mask`, which must be
    /// width × height; 0 when the measurement is invalid.
    [[nodiscard]] float Measure(const std::shared_ptr<platform::Texture>& mask) override;
    /// Gives the buffer's memory back; the measurement is invalid afterwards.
    void Dispose() noexcept;

    /// The buffer the kernel writes, one float per texel; null once disposed.
    [[nodiscard]] const std::shared_ptr<platform::GraphicsBuffer>& sumBuffer() const noexcept {
        return sumBuffer_;
    }

private:
    std::shared_ptr<platform::ComputeShader> cs_;
    int kernelindex_ = -1;
    int width_;
    int height_;
    std::vector<float> results_;
    std::shared_ptr<platform::GraphicsBuffer> sumBuffer_;
};
