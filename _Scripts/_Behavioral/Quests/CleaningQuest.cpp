/*
 * Swaps the character's tool and speed for one quest. StartQuest and EndQuest must run as a pair,
 * because the speed change is relative and nothing records it.
 */
#include "_Behavioral/Quests/CleaningQuest.h"

#include "_Behavioral/CharacterController.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void CleaningQuest::StartQuest() {
    if (transform().childCount() > 0) transform().GetChild(0).object().SetActive(true);
    FindCharacter();
    if (CharacterController* character = characterController.get()) {
        character->FinishGrassQuest();
        character->characterSpeed -= kSlowdown;
        if (isGrassQuest) {
            character->StartPlantQuest();
        } else {
            character->StartCelaningQuest();
        }
    }
    QuestManager::StartQuest();
}

void CleaningQuest::EndQuest() {
    CharacterController* character = characterController.get();
    // Undoes the start's step: a speed of 5 became 3 and is 5 again.
    if (character) character->characterSpeed += kSlowdown;
    for (const auto& floor : floors)
        platform::SetActive(floor, false);
    // The floors are hidden above even without a character; only the tool needs one.
    if (!character) return;
    if (isGrassQuest) {
        character->FinishPlant();
    } else {
        character->FinishGrassQuest();
    }
}
