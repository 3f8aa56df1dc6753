#include "Garden/Scripts/PositionPainter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"
#include "platform/render/PaintCanvas.h"

namespace {
// Filled-in stamps lie this share of the brush's width apart, so their discs overlap into a
// band as wide as the brush.
constexpr float kFillSpacing = 0.25f;
// A mower that moved farther than this in one frame was put somewhere, not driven there: no
// track is drawn across the gap.
constexpr float kLongestStroke = 4.0f;
} // namespace

void PositionPainter::Update() {
    platform::PaintCanvas* canvas = _isPainting ? _removeCanvas.get() : nullptr;
    if (!canvas) { // not painting, or the patch went away under the mower
        lastCanvas_ = nullptr;
        return;
    }
    const platform::Vector3 mower = transform().position();
    const float ground = canvas->transform().position().y;
    const platform::Vector3 here{mower.x, ground, mower.z};
    if (lastCanvas_ == canvas && _removeBrush.size > 0) {
        const platform::Vector3 stroke = here - lastStamp_;
        const float length = std::hypot(stroke.x, stroke.z);
        const float spacing = _removeBrush.size * kFillSpacing;
        if (length > spacing && length <= kLongestStroke) {
            const int steps = static_cast<int>(std::ceil(length / spacing));
            for (int i = 1; i < steps; ++i)
                (void)canvas->Paint(_removeBrush, lastStamp_ + stroke * (static_cast<float>(i) / steps));
        }
    }
    // A stamp that misses the surface simply paints nothing.
    (void)canvas->Paint(_removeBrush, here);
    lastCanvas_ = canvas;
    lastStamp_ = here;
}
