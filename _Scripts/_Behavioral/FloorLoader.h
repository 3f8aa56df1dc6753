#pragma once
// FloorLoader: the stack of floor pieces in the crate; the pieces are its children, the first
// on top. While the character stands in the crate's trigger it takes one piece every third
// physics step into its arms, up to one more than its carrying capacity.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

class FloorLoader : public platform::Component {
public:
    /// Physics time gathered since the last hand-out, seconds.
    float t = 0;
    /// Height of one piece in the carried stack, world units.
    float height = 0.1f;
    /// Local rotation (Euler degrees) a piece takes in the character's arms.
    platform::Vector3 rotate{0, 0, 0};

    /// The character's working collider ("Mower") in the trigger: hands out the top piece once
    /// more than 0.04 s of steps have gathered.
    void OnTriggerStay(platform::Collider& other) override;
};
