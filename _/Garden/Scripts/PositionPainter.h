#pragma once
// PositionPainter: one per mower. While the mower is inside a grass patch it stamps the patch's
// cut mask under itself once a frame, so a continuous mowed track builds up from overlapping
// stamps. Which patch it paints is decided by the patches' triggers (GrassPatchActivator),
// never by the painter.
//
// A slow frame (a loaded phone, a window run under load) moves the mower farther than a stamp is
// wide, and stamps a frame apart would leave a dotted track and uncut grass between: the stamps
// between the last one and this frame's are filled in along the way.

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
    /// y of the canvas's object, z of the mower), and as many between it and the last one as
    /// keep the track whole.
    void Update() override;

private:
    // Where the last stamp went, and into which canvas; unset while not painting.
    platform::Ref<platform::PaintCanvas> lastCanvas_;
    platform::Vector3 lastStamp_{};
};
