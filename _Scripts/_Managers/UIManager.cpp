#include "_Managers/UIManager.h"

#include "platform/core/SceneObject.h"

void UIManager::Awake() {
    if (instance && instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    instance = this;
}

void UIManager::OpenQuestUI(std::string quest) {
    questText = std::move(quest);
    ++questUIOpenCount;
}

void UIManager::OpenFirstLevel() { firstLevelOpened = true; }

void UIManager::RefleshProgressBar(float temp) { levelProgress = temp; }

void UIManager::RefleshMoney() { ++moneyRefreshes; }

void UIManager::RefleshDiamond() { ++diamondRefreshes; }

void UIManager::SizeFillBarUI() { ++sizeLabelRefreshes; }

void UIManager::ChangeWorkerStateOnUI(int temp) { lastWorkerStateShown = temp; }

void UIManager::ButterflyPanelOpen(int temp) { butterflyPanelState = temp; }
