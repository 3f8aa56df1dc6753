#include "QuestManager.h"

#include "_Managers/UIManager.h"

void QuestManager::StartQuest() {
    if (UIManager* hud = UIManager::instance.get()) hud->OpenQuestUI(questText);
}

void QuestManager::EndQuest() {}
