/*
 * Switches a painter on and off by writing its canvas and painting flag; no state is kept here, so
 * the painter's own fields decide what a later trigger call does.
 */
#include "Garden/Scripts/GrassPatchActivator.h"

#include "Garden/Scripts/PositionPainter.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void GrassPatchActivator::OnTriggerEnter(platform::Collider& other) {
    auto* painter = other.object().GetComponent<PositionPainter>();
    if (!painter) return;
    painter->_removeCanvas = _removeCanvas;
    painter->_isPainting = true;
}

void GrassPatchActivator::OnTriggerStay(platform::Collider& other) {
    auto* painter = other.object().GetComponent<PositionPainter>();
    if (!painter || painter->_isPainting) return;
    painter->_removeCanvas = _removeCanvas;
    painter->_isPainting = true;
}

void GrassPatchActivator::OnTriggerExit(platform::Collider& other) {
    auto* painter = other.object().GetComponent<PositionPainter>();
    // Crossing from A into B, B's canvas is already set when A's exit arrives, so the comparison
    // fails and painting goes on.
    if (painter && painter->_removeCanvas == _removeCanvas) painter->_isPainting = false;
}
