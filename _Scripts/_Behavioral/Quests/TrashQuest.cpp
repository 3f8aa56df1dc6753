#include "_Behavioral/Quests/TrashQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/store/Preferences.h"

void TrashQuest::StartQuest() {
    QuestManager::StartQuest();
    OpenHouse();
    platform::SetActive(trashObject, true);

    FindCharacter();
    if (CharacterController* character = characterController.get()) {
        character->levelEndPercentageChecker = static_cast<float>(trashNumber);
        character->FinishGrassQuest();
        character->StartRemoveQuest();
        character->isTrashQuest = true;
    }
    if (platform::Preferences::GetInt("Trash", 0) == 0) {
        // The arrow at onBoardingObject (1.8 s) comes with the onboarding guide; the flag is
        // kept now so that it shows once per installation when it exists.
        platform::Preferences::SetInt("Trash", 1);
    }
}

void TrashQuest::EndQuest() {
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(0);
    if (CharacterController* character = characterController.get()) character->FinishRemoveQuest();
    platform::SetActive(trashObject, false);
}
