#include "_Behavioral/PlayerStats.h"

// Placeholder bodies until the stats' behaviour lands.
void PlayerStats::Awake() {
    if (!instance) instance = this;
}
void PlayerStats::Start() {}
void PlayerStats::FirstTimePlaySetups() {}
void PlayerStats::OpenCurrentCharacter() {}
void PlayerStats::SetUpgradeMoneysOnStart() {}
void PlayerStats::SetCharacterValues() {}
void PlayerStats::IncreaseMoney(int) {}
void PlayerStats::IncreaseDiamond(int) {}
void PlayerStats::UpgradeCharacterSpeed() {}
void PlayerStats::UpgradeBladePower() {}
void PlayerStats::UpgradeCarryingCapacity() {}
void PlayerStats::UpgradeBladeSize() {}
void PlayerStats::HireWorker(int) {}
void PlayerStats::GetGreenButterfly() {}
void PlayerStats::GetGoldButterfly() {}
void PlayerStats::GetPinkButterfly() {}
void PlayerStats::UpgradeWorker(int) {}
platform::Routine PlayerStats::ArrangeButterflysOnStart() { co_return; }
void PlayerStats::SetWorkersOnStart() {}
void PlayerStats::CloseBehindLevels(int) {}
void PlayerStats::MoveGrassArea() {}
void PlayerStats::OpenCurrentLevels() {}
