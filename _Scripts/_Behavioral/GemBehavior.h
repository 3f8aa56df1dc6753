#pragma once
// GemBehavior: a gem lying in the grass. It can be taken 0.8 s after it shows up; the
// character's touch sends it up, then into the character, where it becomes one diamond. The
// very first diamond of a player opens the butterfly pop-up (and stops the character until
// the pop-up is dealt with); every later one only pulses the butterfly button.

#include "platform/core/Component.h"

class GemBehavior : public platform::Component {
public:
    /// Kept for the scene: every gem is worth one diamond.
    int gemCoinValue = 0;

    /// Switches the gem's collider on 0.8 s after the gem becomes active.
    void OnEnable() override;
    /// A collider tagged "Player" or "Mower": the flight to the character.
    void OnTriggerEnter(platform::Collider& other) override;

private:
    /// The gem has reached the character: one diamond, and the pop-up or the button pulse.
    void Collected();
};
