#pragma once
// FurnitureLoader: the pallet of furniture boxes in front of the house. While the character
// stands at it, the top box comes off every third physics step and lands in its arms, on top of
// what it already carries, until it holds as many as it can carry. The boxes are the loader
// object's children, the top one first (the furniture quest stacks them).
//
// Only the character's working collider (tagged "Mower") takes boxes; its other colliders
// standing in the same trigger neither take a box nor count toward the next one.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class FurnitureLoader : public platform::Component {
public:
    /// Seconds of physics time gathered since the last box came off.
    float t = 0;
    /// Height of one box in the carried stack, world units.
    float height = 0.6f;
    /// Local rotation (Euler degrees) a box takes in the character's arms.
    platform::Vector3 rotate{0, 0, 0};

    /// Hands out the top box when enough time has gathered, the character's arms have room
    /// (fewer boxes than PlayerStats' carrying capacity) and a box is left.
    void OnTriggerStay(platform::Collider& other) override;
};
