#pragma once
// PositionPainter: one per mower. While the mower is inside a grass patch it stamps the patch's
// cut mask under itself once a frame, so a continuous mowed track builds up from overlapping
// stamps. Which patch it paints is decided by the patches' triggers (GrassPatchActivator),
// never by the painter.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Brush.h"

namespace platform {
class PaintCanvas;
}

class PositionPainter : public platform::Component {
public:
    /// The stamp that marks cut grass: its size and colour decide how wide the cut is and how
    /// strongly a texel counts as cut.
    platform::Brush _removeBrush;
    /// The canvas of the patch the mower last entered; set by the patch.
    platform::Ref<platform::PaintCanvas> _removeCanvas;
    /// True while the mower is inside a patch.
    bool _isPainting = false;

    /// While painting, one stamp of `_removeBrush` into `_removeCanvas` at (x of the mower,
    /// y of the canvas's object, z of the mower).
    void Update() override;
};
