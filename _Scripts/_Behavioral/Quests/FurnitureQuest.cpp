#include "_Behavioral/Quests/FurnitureQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"

void FurnitureQuest::StartQuest() {
    FindCharacter();
    if (CharacterController* character = characterController.get())
        character->levelEndPercentageChecker = furniturenumber;
    // Stays until the stats are next loaded, as every capacity the quests hand out does.
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->carryingCapacity = kCarryingCapacity;
    platform::SetActive(furnitureLoader, true);
    platform::SetActive(furnitures, true);
    if (platform::SceneObject* boxes = furnitureParent.get()) StackChildren(*boxes, kStackSpacing);
    if (platform::Preferences::GetInt("Furniture", 0) == 0) {
        // The guide's arrow toward onboardingPoint comes with the onboarding guide.
        platform::Preferences::SetInt("Furniture", 1);
    }
    QuestManager::StartQuest();
}
