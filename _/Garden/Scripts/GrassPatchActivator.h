#pragma once
// GrassPatchActivator: one per grass patch, on the object that carries the patch's trigger
// volume and its PercentageChecker. A mower (a collider whose object carries a PositionPainter)
// that enters the trigger is handed the patch's canvas and starts painting; leaving stops it.
// Other colliders are ignored.
//
// Overlapping patches: the canvas of the patch entered last wins. Leaving a patch stops only
// the painting of that patch: a garden's patches touch, so a mower crossing from one into the
// next may be told it entered the next a step before it is told it left the one behind, and
// must go on cutting. A mower left inside a patch while painting none (it turned back out of
// the one it entered last) takes that patch up again on the next step.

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
    /// A painter inside that paints nothing starts painting this patch.
    void OnTriggerStay(platform::Collider& other) override;
    /// Stops a leaving painter, when this is the patch it paints.
    void OnTriggerExit(platform::Collider& other) override;
};
