#pragma once
// GrassMonetTurner: one tuft of the lawn's work. The first mower through it slows the
// character a little, throws clippings, counts one unit of the level's progress and goes.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterController;

class GrassMonetTurner : public platform::Component {
public:
    /// The character, remembered when the turner is hit.
    platform::Ref<CharacterController> characterController;

    /// A collider tagged "Mower": slow the character, play its clippings, report one unit,
    /// and deactivate this object.
    void OnTriggerEnter(platform::Collider& other) override;
};
