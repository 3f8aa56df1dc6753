#pragma once
// VacuumCleaner: on the vacuum tool, beside its trigger. A dust pile (tag "Dirt") that enters
// the trigger flies into the nozzle, the tool's first child, and counts as one unit of level
// progress at once, not when it arrives. Without a nozzle the dust stays put, and the log says so
// once.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterController;

class VacuumCleaner : public platform::Component {
public:
    /// The character whose level progress a sucked-in pile adds to (content).
    platform::Ref<CharacterController> characterController;

    void OnTriggerEnter(platform::Collider& other) override;

private:
    bool nozzleMissingTold_ = false;
};
