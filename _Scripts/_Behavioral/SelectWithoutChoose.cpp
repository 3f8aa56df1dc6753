/*
 * Answers a touch by a collider tagged "Mower" by picking design 0 through the holder, then
 * switches off its own object.
 */
#include "_Behavioral/SelectWithoutChoose.h"

#include "_Behavioral/MaterialHolder.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider.h"

void SelectWithoutChoose::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Mower")) return;
    if (MaterialHolder* choice = holder.get()) {
        choice->SelectMaterial(0);
    } else {
        platform::Log::Error(object().Path() +
                             ": the automatic floor choice has no MaterialHolder to choose for");
    }
    // Also reached after the error above, so a pad without a holder still disappears.
    object().SetActive(false);
}
