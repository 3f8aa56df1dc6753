/*
 * Sets the character up for vacuuming, then opens the house and shows the piles; ending clears the
 * shared progress count and its bar before the tool is put away.
 */
#include "_Behavioral/Quests/VacuumQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

void VacuumQuest::StartQuest() {
    FindCharacter();
    if (CharacterController* character = characterController.get()) {
        character->FinishGrassQuest();
        character->levelEndPercentageChecker = static_cast<float>(trashCount);
        // Subtracts from whatever the speed is now, so starting twice would slow twice: 5 becomes
        // 3.5, then 2.
        character->characterSpeed -= kSlowdown;
        character->StartVacumQuest();
    }
    OpenHouse();
    platform::SetActive(dirtObject, true);
    QuestManager::StartQuest();
}

void VacuumQuest::EndQuest() {
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(0);
    if (CharacterController* character = characterController.get()) character->FinishVacuumQuest();
}
