/*
 * Holds what quest kinds share: showing the caption, laying out loader children and looking up the
 * character.
 */
#include "QuestManager.h"

#include "_Behavioral/CharacterController.h"
#include "_Managers/UIManager.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"

void QuestManager::StartQuest() {
    if (UIManager* hud = UIManager::instance.get()) hud->OpenQuestUI(questText);
}

void QuestManager::EndQuest() {}

void QuestManager::StackChildren(platform::SceneObject& parent, float spacing) {
    const platform::Transform& stack = parent.transform();
    const int n = stack.childCount();
    for (int i = 0; i < n; ++i) {
        platform::Transform& child = stack.GetChild(i);
        child.object().SetActive(true);
        // With three children and a spacing of 0.5 the local heights are 1.5, 1.0 and 0.5, so no
        // child sits at the parent's own origin.
        child.SetLocalPosition(platform::Math::Up * (static_cast<float>(n - i) * spacing));
    }
}

CharacterController* QuestManager::FindCharacter() {
    characterController = platform::FindObjectOfType<CharacterController>();
    return characterController.get();
}
