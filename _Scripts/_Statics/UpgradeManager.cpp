/*
 * Stores the player's progress in Preferences under fixed keys: wallet, diamonds, stats, prices,
 * levels and butterfly bonuses. No copy is held here, so a getter reflects what the last change
 * stored. Numbers change through AddInt and AddFloat, which take a difference and not a new value.
 * Paying, raising a price and improving a stat are separate calls, so a caller making a sale has
 * to combine them. A butterfly purchase is the exception in part: its price, bonus and count move
 * together.
 */
#include "_Statics/UpgradeManager.h"

#include <string_view>

#include "platform/store/Preferences.h"

using platform::Preferences;

namespace {

// A key that was never stored counts as 0, so the first add stores the amount itself. A negative
// amount subtracts, 250 and -100 giving 150, and no lower limit applies, so the caller must check
// first that the balance is large enough.
void AddInt(std::string_view key, int amount) {
    Preferences::SetInt(key, Preferences::GetInt(key, 0) + amount);
}
// Repeated float steps pick up rounding, so ten adds of 0.1 may not give exactly 1. Compare these
// values with a margin.
void AddFloat(std::string_view key, float amount) {
    Preferences::SetFloat(key, Preferences::GetFloat(key, 0.0f) + amount);
}

// A butterfly purchase is one step: the next price, and (after the first-run setup, which
// only stores the starting prices) the bonus factor and the count.
void IncreaseButterfly(std::string_view priceKey, std::string_view multiplierKey, std::string_view amountKey,
                       int increaseAmount) {
    // The price rises in both cases. With nothing stored and FirstPlayValue at 0, an increase of 5
    // gives price 5, bonus 0 and count 0; the same call with the flag at 1 then gives price 10,
    // bonus 0.1 and count 1.
    AddInt(priceKey, increaseAmount);
    // The flag has to stay at 0 until the starting prices are stored, or the setup itself would
    // count as a purchase.
    if (Preferences::GetInt("FirstPlayValue", 0) > 0) {
        AddFloat(multiplierKey, 0.1f);
        AddInt(amountKey, 1);
    }
}

} // namespace

int UpgradeManager::GetTotalCoin() { return Preferences::GetInt("TotalCoin", 0); }
// Adds to the wallet and does not replace it, so spending means passing a negative amount.
void UpgradeManager::UpdateTotalCoin(int moneyVal) { AddInt("TotalCoin", moneyVal); }
int UpgradeManager::GetTotalDiamond() { return Preferences::GetInt("DiamondCount", 0); }
void UpgradeManager::IncreaseDiamond(int val) { AddInt("DiamondCount", val); }

float UpgradeManager::GetCharacterSpeed() { return Preferences::GetFloat("CharacterSpeed", 0.0f); }
// The argument is the gain on top of the stored speed; the size, power and capacity upgrades below
// work the same way.
void UpgradeManager::UpgradeCharacterSpeed(float upgradeVal) { AddFloat("CharacterSpeed", upgradeVal); }
float UpgradeManager::GetSizeOfSawBlade() { return Preferences::GetFloat("SawBladeSize", 0.0f); }
void UpgradeManager::UpgradeSizeOfSawBlade(float upgradeVal) { AddFloat("SawBladeSize", upgradeVal); }
float UpgradeManager::GetSawBladePower() { return Preferences::GetFloat("SawBladePower", 0.0f); }
void UpgradeManager::UpgradeSawBladePower(float upgradeVal) { AddFloat("SawBladePower", upgradeVal); }
float UpgradeManager::GetCarryingCapacity() { return Preferences::GetFloat("CarryingCapacity", 0.0f); }
void UpgradeManager::UpgradeCarryingCapacity(float upgradeVal) { AddFloat("CarryingCapacity", upgradeVal); }

// UIManager::SetButtonsColorsByMoney reads this key, the saw blade power and carrying capacity
// prices and the three worker prices by name. A key renamed only here would read as 0 there and
// leave its button enabled.
int UpgradeManager::GetCharacterSpeedMoney() { return Preferences::GetInt("CharacterSpeedMoney", 0); }
void UpgradeManager::IncreaseCharacterSpeedMoney(int increaseAmount) {
    AddInt("CharacterSpeedMoney", increaseAmount);
}
int UpgradeManager::GetSawBladeSizeMoney() { return Preferences::GetInt("SawBladeSizeMoney", 0); }
void UpgradeManager::IncreaseSawBladeSizeMoney(int increaseAmount) {
    AddInt("SawBladeSizeMoney", increaseAmount);
}
int UpgradeManager::GetSawBladePowerMoney() { return Preferences::GetInt("SawBladePowerMoney", 0); }
void UpgradeManager::IncreaseSawBladePowerMoney(int increaseAmount) {
    AddInt("SawBladePowerMoney", increaseAmount);
}
int UpgradeManager::GetCarryingCapacityMoney() { return Preferences::GetInt("CarryingCapacityMoney", 0); }
void UpgradeManager::IncreaseCarryingCapacityMoney(int increaseAmount) {
    AddInt("CarryingCapacityMoney", increaseAmount);
}

int UpgradeManager::GetSpeedFillBar() { return Preferences::GetInt("SpeedFillBar", 0); }
void UpgradeManager::IncreaseSpeedFillBar(int increaseAmount) { AddInt("SpeedFillBar", increaseAmount); }
int UpgradeManager::GetSizeFillBar() { return Preferences::GetInt("SizeFillBar", 0); }
void UpgradeManager::IncreaseSizeFillBar(int increaseAmount) { AddInt("SizeFillBar", increaseAmount); }
int UpgradeManager::GetPowerFillBar() { return Preferences::GetInt("PowerFillBar", 0); }
void UpgradeManager::IncreasePowerFillBar(int increaseAmount) { AddInt("PowerFillBar", increaseAmount); }
// Separate from PowerFillBar, which PowerFillBarUI can raise by 3 in one step, while this level
// rises by exactly 1 per call.
int UpgradeManager::GetPowerLevel() { return Preferences::GetInt("PowerLevel", 0); }
void UpgradeManager::IncreasePowerLevel() { AddInt("PowerLevel", 1); }

int UpgradeManager::GetJohnMoney() { return Preferences::GetInt("JohnMoney", 0); }
int UpgradeManager::GetSaraMoney() { return Preferences::GetInt("SaraMoney", 0); }
int UpgradeManager::GetAdamMoney() { return Preferences::GetInt("AdamMoney", 0); }
// The rise is a flat 300 whatever the worker's level, so a price of 300 becomes 900 after two
// calls.
void UpgradeManager::UpdateJohnMoney() { AddInt("JohnMoney", 300); }
void UpgradeManager::UpdateSaraMoney() { AddInt("SaraMoney", 300); }
void UpgradeManager::UpdateAdamMoney() { AddInt("AdamMoney", 300); }
// A worker's level is simply the count stored for that worker, raised by the matching WorkerCount
// update; there is no separate level key.
int UpgradeManager::GetJohnLevel() { return Preferences::GetInt("JohnWorkerCount", 0); }
int UpgradeManager::GetSaraLevel() { return Preferences::GetInt("SaraWorkerCount", 0); }
int UpgradeManager::GetAdamLevel() { return Preferences::GetInt("AdamWorkerCount", 0); }
void UpgradeManager::UpdateJohnWorkerCount() { AddInt("JohnWorkerCount", 1); }
void UpgradeManager::UpdateSaraWorkerCount() { AddInt("SaraWorkerCount", 1); }
void UpgradeManager::UpdateAdamWorkerCount() { AddInt("AdamWorkerCount", 1); }
int UpgradeManager::GetWorkerValue() { return Preferences::GetInt("WorkerMoney", 0); }
void UpgradeManager::IncreaseWorkerMoney(int increaseAmount) { AddInt("WorkerMoney", increaseAmount); }
void UpgradeManager::UpgradeWorker(int val) { AddInt("WorkerUpgrade", val); }
int UpgradeManager::GetWorkerCount() { return Preferences::GetInt("WorkerCount", 0); }

// These are prices in diamonds, which UIManager compares with the diamond count to enable the
// butterfly buttons.
int UpgradeManager::GetGreenButterflyValue() { return Preferences::GetInt("GreenButterflyDiamond", 0); }
int UpgradeManager::GetGoldButterflyValue() { return Preferences::GetInt("GoldButterflyDiamond", 0); }
int UpgradeManager::GetPinkButterflyValue() { return Preferences::GetInt("PinkButterflyDiamond", 0); }
// The argument is how much the price rises, not how many butterflies are bought; the count grows
// by one per call however large it is.
void UpgradeManager::IncreaseGreenButterflyDiamond(int increaseAmount) {
    IncreaseButterfly("GreenButterflyDiamond", "GreenDollarMultiplier", "GreenButterflyAmount",
                      increaseAmount);
}
void UpgradeManager::IncreaseGoldButterflyDiamond(int increaseAmount) {
    IncreaseButterfly("GoldButterflyDiamond", "GoldMultiplier", "GoldButterflyAmount", increaseAmount);
}
// The three keys must all belong to one kind. A mixed set would raise one butterfly's price and
// pay the bonus to another.
void UpgradeManager::IncreasePinkButterflyDiamond(int increaseAmount) {
    IncreaseButterfly("PinkButterflyDiamond", "GemMultiplier", "PinkButterflyAmount", increaseAmount);
}
// Holds the bonus above the normal rate, so 0 means no bonus yet and the first purchase makes it
// 0.1. SetButterFlyMultipliers adds the 1 for display.
float UpgradeManager::GetGreenDollarMultiplier() {
    return Preferences::GetFloat("GreenDollarMultiplier", 0.0f);
}
float UpgradeManager::GetGoldMultiplier() { return Preferences::GetFloat("GoldMultiplier", 0.0f); }
float UpgradeManager::GetGemMultiplier() { return Preferences::GetFloat("GemMultiplier", 0.0f); }
// Changes nothing despite its name: it tells whether at least one butterfly of some kind has been
// bought. Starting prices alone do not make it true, because the setup leaves the counts
// untouched.
bool UpgradeManager::UpdateButterflyUI() {
    return Preferences::GetInt("GreenButterflyAmount", 0) > 0 ||
           Preferences::GetInt("GoldButterflyAmount", 0) > 0 ||
           Preferences::GetInt("PinkButterflyAmount", 0) > 0;
}

// Hands back the stored text itself and not a yes or no, so callers must know the values given to
// DiamondOnBoardingSituation.
std::string UpgradeManager::IsFirstDiamondOBL() { return Preferences::GetString("FirstDiamond", ""); }
// Replaces the stored text outright, unlike the numeric updates, which add to what is there.
void UpgradeManager::DiamondOnBoardingSituation(const std::string& val) {
    Preferences::SetString("FirstDiamond", val);
}
