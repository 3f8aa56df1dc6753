#include "_Behavioral/Quests/GrassQuest.h"

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Managers/UIManager.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace {
constexpr float kRemoverShown = 0.3f;

void Show(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* target = object.get()) target->SetActive(shown);
}
} // namespace

void GrassQuest::StartQuest() {
    characterController = platform::FindObjectOfType<CharacterController>();
    if (CharacterController* character = characterController.get())
        character->levelEndPercentageChecker = grassNumber;
    QuestManager::StartQuest();
}

void GrassQuest::EndQuest() {
    Show(grassRemover, true);
    Show(grassObjects, false);
    if (PlayerStats* stats = PlayerStats::instance.get()) stats->levelPassCounter = 0;
    if (UIManager* hud = UIManager::instance.get()) hud->RefleshProgressBar(0);
    if (CharacterController* character = characterController.get()) character->FinishGrassQuest();
    Invoke([this] { CloseRemover(); }, kRemoverShown);
}

void GrassQuest::CloseRemover() { Show(grassRemover, false); }
