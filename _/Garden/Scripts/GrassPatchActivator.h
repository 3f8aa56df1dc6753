#pragma once
// GrassPatchActivator: one per grass patch, on the object that carries the patch's trigger
// volume and its PercentageChecker. A mower (a collider whose object carries a PositionPainter)
// that enters the trigger is handed the patch's canvas and starts painting; leaving stops it.
// Other colliders are ignored.
//
// Overlapping patches: the canvas of the patch entered last wins, and leaving either patch
// stops the painting until the mower enters a patch again.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"

namespace platform {
class PaintCanvas;
}

class GrassPatchActivator : public platform::Component {
public:
    /// The canvas whose paint texture is the patch's cut mask (slot "_NoGrassTex" of the grass
    /// material).
    platform::Ref<platform::PaintCanvas> _removeCanvas;
    /// The grass bundle spawned each time another share of the patch has been mowed.
    platform::Template grass;

    /// Hands `_removeCanvas` to an entering painter and sets it painting.
    void OnTriggerEnter(platform::Collider& other) override;
    /// Stops a leaving painter.
    void OnTriggerExit(platform::Collider& other) override;
};
