#include "_Behavioral/Quests/GrassQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {
constexpr float kRemoverShown = 0.3f;
} // namespace

void GrassQuest::StartQuest() {
    characterController = platform::FindObjectOfType<CharacterController>();
    if (CharacterController* character = characterController.get())
        character->levelEndPercentageChecker = grassNumber;
    QuestManager::StartQuest();
}

void GrassQuest::EndQuest() {
    platform::SetActive(grassRemover, true);
    platform::SetActive(grassObjects, false);
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(0);
    if (CharacterController* character = characterController.get()) character->FinishGrassQuest();
    Invoke([this] { CloseRemover(); }, kRemoverShown);
}

void GrassQuest::CloseRemover() { platform::SetActive(grassRemover, false); }
