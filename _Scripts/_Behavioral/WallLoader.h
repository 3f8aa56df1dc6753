#pragma once
// WallLoader: the stack of wall pieces the character picks up from, one at a time while it
// stands in the loader's trigger. The pieces are this object's children, taken first child
// first; only the character's working collider (tag "Mower") picks up.
//
// A piece is handed out on the stay callback after more than 0.04 s of stays have summed up
// (the third at the 0.02 s physics step), and only while the character's load does not exceed
// its carrying capacity, so a full character carries one piece more than its capacity.

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

class CharacterController;

class WallLoader : public platform::Component {
public:
    /// Stay time summed since the last hand-out, seconds.
    float t = 0;
    /// Height of one piece in the character's carried stack, world units.
    float height = 0.3f;
    /// Local Euler angles a piece takes in the character's arms.
    platform::Vector3 rotate{0, 0, 0};
    /// The character that picks up; found when the loader starts.
    platform::Ref<CharacterController> character;

    void Start() override;
    void OnTriggerStay(platform::Collider& other) override;

private:
    void HandOut(CharacterController& carrier);
};
