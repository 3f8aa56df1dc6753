/*
 * Averages a mask by way of the compute kernel, reusing one buffer and one array sized in the
 * constructor. Each call copies, binds, dispatches, reads back and sums, in that order, as each
 * step uses the result of the one before.
 */
#include "Garden/Scripts/ReferenceCutMeasurement.h"

#include <span>

#include "platform/render/ComputeShader.h"
#include "platform/render/Graphics.h"
#include "platform/render/GraphicsBuffer.h"
#include "platform/render/RenderTexture.h"

using namespace platform;

ReferenceCutMeasurement::ReferenceCutMeasurement(std::shared_ptr<ComputeShader> shader, int width, int height)
    : cs_(std::move(shader)), width_(width), height_(height) {
    // Either early return leaves no buffer, so isValid() is false and Measure() answers 0.
    if (!cs_) return;
    kernelindex_ = cs_->FindKernel("CSMain");
    if (kernelindex_ < 0) return;
    const int count = width_ * height_;
    results_.assign(static_cast<std::size_t>(count), 0.0f);
    sumBuffer_ = GraphicsBuffer::Create({.count = count, .stride = sizeof(float), .name = "diffSum"});
}

ReferenceCutMeasurement::~ReferenceCutMeasurement() { Dispose(); }

bool ReferenceCutMeasurement::isValid() const noexcept {
    return kernelindex_ >= 0 && sumBuffer_ && sumBuffer_->isValid();
}

void ReferenceCutMeasurement::Dispose() noexcept {
    // Released before the pointer is dropped, because a caller may still share the buffer through
    // sumBuffer(). The null test lets the destructor follow an explicit Dispose().
    if (sumBuffer_) sumBuffer_->Release();
    sumBuffer_.reset();
}

float ReferenceCutMeasurement::Measure(const std::shared_ptr<Texture>& mask) {
    if (!isValid() || !mask) return 0;
    // Null for a mask that is not a render texture; the copy then gets no depth bits and the
    // active target stays as it was.
    const auto maskTarget = std::dynamic_pointer_cast<RenderTexture>(mask);
    const auto copy = RenderTexture::GetTemporary({.width = width_,
                                                   .height = height_,
                                                   .depthBits = maskTarget ? maskTarget->depthBits() : 0,
                                                   .format = mask->format(),
                                                   .enableRandomWrite = true});
    // The copy is drawn with the mask as the render target, as the graphics side wants it;
    // whatever was being drawn to is put back.
    const auto previous = RenderTexture::active();
    if (maskTarget) RenderTexture::SetActive(maskTarget);
    Graphics::CopyTexture(*mask, *copy);
    RenderTexture::SetActive(previous);

    cs_->SetBuffer(kernelindex_, "diffSum", sumBuffer_);
    // The kernel multiplies y by this to find a texel's element, so it must be the row length of
    // the copy it reads.
    cs_->SetFloat("resolution", static_cast<float>(copy->width()));
    cs_->SetTexture(kernelindex_, "Input", copy);
    // A 512 × 512 mask takes 64 × 64 groups of 8 × 8 threads, one thread per texel.
    cs_->Dispatch(kernelindex_, width_ / 8, height_ / 8, 1);

    sumBuffer_->GetData(std::span<float>(results_));
    RenderTexture::ReleaseTemporary(copy);

    // Summed in double: a float total of a quarter million texels drifts by more than the
    // share of one texel.
    double sum = 0;
    for (const float value : results_)
        sum += value;
    // With 1024 of 4096 texels at 1 and the rest at 0, this gives 0.25.
    return static_cast<float>(sum / static_cast<double>(results_.size()));
}
