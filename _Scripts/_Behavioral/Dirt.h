#pragma once
// Dirt: a dust pile of the vacuum quest. It lies still until the vacuum's nozzle touches it,
// then flies into the nozzle, faster the longer it flies, and vanishes close to it.

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SceneObject;
}

class Dirt : public platform::Component {
public:
    /// The pile is flying (its collider is off).
    bool isTouched = false;
    /// Where it flies to: the nozzle.
    platform::Ref<platform::SceneObject> target;
    /// Share of the way covered per second at first; grows by 2 a second.
    float speed = 6;

    /// Starts the flight into `movePoint` and switches the pile's collider off, so it is sucked
    /// in once.
    void MoveDirt(platform::SceneObject& movePoint);
    /// Flies toward the target; hides the pile once it is within 0.75 of it.
    void Update() override;
};
