/*
 * Finds the three shared objects by type in the scene, from both Awake and OnEnable, overwriting
 * whatever the references held before.
 */
#include "_Behavioral/Upgrades/BehaviorClass.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"

void BehaviorClass::Awake() { RefferanceSetter(); }

void BehaviorClass::OnEnable() { RefferanceSetter(); }

void BehaviorClass::RefferanceSetter() {
    UI = platform::FindObjectOfType<UIManager>();
    playerStats = platform::FindObjectOfType<PlayerStats>();
    characterController = platform::FindObjectOfType<CharacterController>();
}
