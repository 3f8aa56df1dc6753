#include "_Behavioral/CharacterController.h"

// Placeholder bodies until the character's behaviour lands.
void CharacterController::Start() {}
void CharacterController::OnDisable() {}
void CharacterController::Update() {}
void CharacterController::OnTriggerEnter(platform::Collider&) {}
void CharacterController::OnTriggerStay(platform::Collider&) {}
void CharacterController::OnTriggerExit(platform::Collider&) {}
void CharacterController::CloseInput() {}
void CharacterController::OpenInput() {}
void CharacterController::CarryItem(bool) {}
void CharacterController::SetAnimationState(std::string_view) {}
void CharacterController::ResetOnHit() {}
void CharacterController::DecreaseSpeedWhileCutting() {}
void CharacterController::SpeedToNormal() {}
void CharacterController::StartRemoveQuest() {}
void CharacterController::FinishRemoveQuest() {}
void CharacterController::StartCelaningQuest() {}
void CharacterController::StartVacumQuest() {}
void CharacterController::StartPlantQuest() {}
void CharacterController::FinishGrassQuest() {}
void CharacterController::FinishVacuumQuest() {}
void CharacterController::FinishPlant() {}
void CharacterController::ChangeTheCharacter(int) {}
void CharacterController::SetLevelEndPercentage() {}
void CharacterController::IncreaseLevelProgress() {}
void CharacterController::LevelEndCharacter() {}
