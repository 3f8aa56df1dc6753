#include "_Behavioral/CharacterController.h"

#include "platform/physics/Collider.h"

void CharacterController::HandToHitRelay(platform::Collider& /*destructable*/) {}

void CharacterController::FaceDestructable(platform::Collider& /*destructable*/) {}

void CharacterController::EnterTrashRemover(platform::Collider& /*remover*/) {}

void CharacterController::RemoveTrashes() {}
