#include "_Behavioral/CharacterController.h"

#include "platform/physics/Collider.h"

void CharacterController::PlaceWallPiece(platform::Collider& /*slot*/) {}
