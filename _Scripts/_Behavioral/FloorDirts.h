#pragma once
// FloorDirts: one loose piece of trash (a junk bag, a broken board) that the character picks up
// onto its back while the trash quest runs, up to its carrying capacity, by walking over it.
// Only the character's working box (tag "Mower") picks it up.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

class CharacterController;

class FloorDirts : public platform::Component {
public:
    /// Height of the piece in the character's carried stack, world units.
    float height = 0;
    /// Set once the piece has been taken.
    bool isCollectingBack = false;
    /// The character; found when the piece is first touched.
    platform::Ref<CharacterController> characterController;

    /// A collider tagged "Mower" during the trash quest: onto the character's back, or the
    /// full-load notice when the character carries all it can.
    void OnTriggerEnter(platform::Collider& other) override;
};
