#include "_Behavioral/CharacterController.h"

#include "platform/physics/Collider.h"

void CharacterController::PlaceFloorPiece(platform::Collider& /*slot*/) {}
