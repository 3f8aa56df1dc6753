#include "_Behavioral/CharacterController.h"

#include "platform/physics/Collider.h"

void CharacterController::PlaceFurnitureBox(platform::Collider& /*slot*/) {}
