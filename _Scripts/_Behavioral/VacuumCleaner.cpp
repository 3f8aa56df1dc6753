/*
 * Narrows trigger entries down to untouched dust piles, sends each towards the nozzle through its
 * own MoveDirt, and credits the character in the same call.
 */
#include "_Behavioral/VacuumCleaner.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/Dirt.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void VacuumCleaner::OnTriggerEnter(platform::Collider& other) {
    if (!other.object().CompareTag("Dirt")) return;
    Dirt* dirt = other.object().GetComponent<Dirt>();
    // A pile already on its way has been counted.
    if (!dirt || dirt->isTouched) return;
    // Checked before MoveDirt because GetChild(0) needs a child; a pile met without a nozzle is
    // neither moved nor counted.
    if (transform().childCount() == 0) {
        if (!nozzleMissingTold_)
            platform::Log::Error(Describe() +
                                 ": the vacuum has no nozzle (its first child) to suck the dust into");
        nozzleMissingTold_ = true;
        return;
    }
    dirt->MoveDirt(transform().GetChild(0).object());
    // With no character bound the pile still flies in; only the progress is skipped.
    if (CharacterController* character = characterController.get()) character->IncreaseLevelProgress();
}
