#pragma once
// AnimalBehavior: a bought butterfly. It trails the character's follow point in the physics
// step, facing the character, at the speed the character had 0.2 s after the butterfly
// appeared (later speed upgrades leave it as it was).

#include "platform/core/Component.h"
#include <glm/geometric.hpp>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class SceneObject;
}

class AITransformPointRefferer;
class CharacterController;

class AnimalBehavior : public platform::Component {
public:
    /// Units per second; the character's speed, taken 0.2 s after enabling.
    float speed = 0;
    /// Fraction of the remaining turn done per physics step (0 to 1).
    float turnSpeed = 0.1f;
    /// Moving is allowed; false for the first 0.2 s after enabling.
    bool canMove = true;
    /// The character's follow point.
    platform::Ref<platform::SceneObject> movePoint;
    /// The last facing direction.
    platform::Vector3 direction{};
    /// The rotation aimed at.
    platform::Quaternion rotGoal{1, 0, 0, 0};
    platform::Ref<CharacterController> characterController;
    platform::Ref<AITransformPointRefferer> pointRefferer;

    void OnEnable() override;
    /// One step toward the follow point while canMove.
    void FixedUpdate() override;

private:
    /// canMove and the speed after 0.2 s.
    platform::Routine AllowMoving();
};
