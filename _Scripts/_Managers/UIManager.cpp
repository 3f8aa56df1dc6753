#include "_Managers/UIManager.h"

#include "platform/core/SceneObject.h"

void UIManager::Awake() {
    if (instance && instance.get() != this) {
        platform::Destroy(object());
        return;
    }
    instance = this;
}

void UIManager::Start() {}
void UIManager::OnDisable() {}
void UIManager::RefleshMoney() {}
void UIManager::RefleshDiamond() {}
void UIManager::MoneyFillBarUI(float) {}
void UIManager::OpenFullText(bool) {}
void UIManager::RefleshProgressBar(float) {}
void UIManager::RefleshProgressBarLevel() {}
void UIManager::OpenQuestUI(std::string) {}
void UIManager::OpenWinUI(int) {}
void UIManager::OpenStartButton() {}
void UIManager::OpenRenovationBackGround() {}
void UIManager::OpenFirstLevel() {}
void UIManager::OpenOnBoarding() {}
void UIManager::EnableNextChapterButton() {}
void UIManager::SetButtonsColorsByMoney() {}
void UIManager::SetButtonColorsByDiamond() {}
void UIManager::SetWorkerButtonMoneys() {}
void UIManager::ChangeWorkerStateOnUI(int) {}
void UIManager::UpgradeCharacterSpeedUI() {}
void UIManager::UpgradeSawBladeSizeUI() {}
void UIManager::UpgradeSawBladePowerUI() {}
void UIManager::UpgradeCarryingCapacityUI() {}
void UIManager::SpeedFillBarUI() {}
void UIManager::SizeFillBarUI() {}
void UIManager::PowerFillBarUI() {}
void UIManager::HireWorkerUI(int) {}
void UIManager::ExitCharacterUpgradeButton() {}
void UIManager::ExitWorkerUpgradeButton() {}
void UIManager::GetButterFlies(float) {}
void UIManager::UpgradeGreenButterFlyUI() {}
void UIManager::UpgradeGoldButterFlyUI() {}
void UIManager::UpgradePinkButterFlyUI() {}
void UIManager::SetButterFlyMultipliers(int) {}
void UIManager::EnableButterflyButton() {}
void UIManager::ButterflyPopUpOpen(int) {}
void UIManager::ButterflyPanelOpen(int) {}
