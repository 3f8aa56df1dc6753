#include "Garden/Scripts/RunningSumCutMeasurement.h"

#include "platform/render/Texture.h"

float RunningSumCutMeasurement::Measure(const std::shared_ptr<platform::Texture>& mask) {
    // The sum is an exact integer count of red bytes, so this is the kernel's mean with a single
    // rounding at the end.
    return static_cast<float>(mask->ChannelMean(0));
}
