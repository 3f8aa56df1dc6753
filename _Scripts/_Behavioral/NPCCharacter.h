#pragma once
// NPCCharacter: one bidder of the auction. Once it is first shown it walks to its spot at a
// pace of its own (1.5 to 2.7 s, so the crowd does not arrive in step) and stands there.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

class NPCCharacter : public platform::Component {
public:
    /// The bidder's spot; it ends up facing the way the spot faces.
    platform::Ref<platform::SceneObject> movePoint;
    /// Triggers "Walk" and "Idle".
    platform::Ref<platform::Animator> animator;

    /// Walks to `movePoint`, linear, over a time drawn between 1.5 and 2.7 s.
    void Start() override;
};
