/*
 * Trails the character's follow point while turning toward the character itself. OnEnable finds
 * the character and starts a wait; FixedUpdate does nothing until that wait has set canMove.
 */
#include "_Behavioral/AnimalBehavior.h"

#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/CharacterController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

using platform::Vector3;

void AnimalBehavior::OnEnable() {
    pointRefferer = platform::FindObjectOfType<AITransformPointRefferer>();
    characterController = platform::FindObjectOfType<CharacterController>();
    canMove = false;
    if (const CharacterController* c = characterController.get()) movePoint = c->followPoint;
    StartRoutine(AllowMoving());
}

platform::Routine AnimalBehavior::AllowMoving() {
    co_await platform::Wait(0.2f);
    canMove = true;
    // The routine does not pause between setting canMove and this line, so no physics step runs
    // with the old speed.
    if (const CharacterController* c = characterController.get()) speed = c->characterSpeed;
}

void AnimalBehavior::FixedUpdate() {
    const CharacterController* c = characterController.get();
    if (!canMove || !c) return;
    // The character's look may change (and with it the follow point): head for the one on show.
    movePoint = c->followPoint;
    platform::Transform& t = transform();
    if (const platform::SceneObject* target = movePoint.get()) {
        t.SetPosition(platform::Math::MoveTowards(t.position(), target->transform().position(),
                                                  speed * platform::Time::fixedDeltaTime));
    }
    const Vector3 toCharacter = c->transform().position() - t.position();
    const float length = glm::length(toCharacter);
    // A zero vector stands in when both positions coincide, where the division would give NaN.
    direction = length > 0.00001f ? toCharacter / length : Vector3{};
    rotGoal = platform::Math::LookRotation(direction);
    // With turnSpeed 0.1, a goal 60 degrees away is approached by 6 degrees, then 5.4.
    t.SetRotation(platform::Math::Slerp(t.rotation(), rotGoal, turnSpeed));
}
