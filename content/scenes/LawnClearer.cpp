/*
 * Finishes the mowing in one pass when the component is enabled: the active measures are disabled
 * first, then each active patch's cut mask is filled with white, the mown state.
 */
#include "content/scenes/LawnClearer.h"

#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "platform/core/Scene.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/RenderTexture.h"

void LawnClearer::OnEnable() {
    // Hidden stages are inactive, so only the lawn on show is found.
    for (PercentageChecker* measure : platform::FindObjectsOfType<PercentageChecker>())
        measure->SetEnabled(false);
    for (GrassPatchActivator* patch : platform::FindObjectsOfType<GrassPatchActivator>()) {
        platform::PaintCanvas* canvas = patch->_removeCanvas.get();
        // A patch without a canvas or texture is skipped.
        if (canvas && canvas->texture()) canvas->texture()->Fill(platform::Color::White());
    }
}
