#include "Garden/Scripts/PositionPainter.h"

#include "platform/core/Transform.h"
#include "platform/render/PaintCanvas.h"

void PositionPainter::Update() {
    if (!_isPainting) return;
    platform::PaintCanvas* canvas = _removeCanvas.get();
    if (!canvas) return; // the patch went away under the mower
    const platform::Vector3 mower = transform().position();
    const float ground = canvas->transform().position().y;
    // A stamp that misses the surface simply paints nothing.
    (void)canvas->Paint(_removeBrush, {mower.x, ground, mower.z});
}
