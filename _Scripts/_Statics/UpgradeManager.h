#pragma once
// UpgradeManager: the game's one door to the persisted stats, prices, wallet and purchase
// counters. Every operation reads or writes the preference store at once. "Adds" means: read the
// entry with default 0, add, write back. Nothing is clamped: a payment larger than the wallet
// leaves a negative "TotalCoin"; the purchases check affordability before they pay.
//
// Sections: wallet, character stats, upgrade prices, fill-bar levels, workers, butterflies,
// onboarding.

#include <string>

class UpgradeManager {
public:
    /// Declared for the first-run bookkeeping; nothing reads or writes it.
    static inline int firstPlayValue = 0;

    // --- wallet -------------------------------------------------------------------------------
    /// Money ("TotalCoin").
    [[nodiscard]] static int GetTotalCoin();
    /// Adds `moneyVal` to the money; negative to pay.
    static void UpdateTotalCoin(int moneyVal);
    /// Diamonds ("DiamondCount").
    [[nodiscard]] static int GetTotalDiamond();
    /// Adds `val` to the diamonds; negative to pay.
    static void IncreaseDiamond(int val);

    // --- character stats ----------------------------------------------------------------------
    /// Walking speed ("CharacterSpeed").
    [[nodiscard]] static float GetCharacterSpeed();
    static void UpgradeCharacterSpeed(float upgradeVal);
    /// Uniform scale of the blade ("SawBladeSize").
    [[nodiscard]] static float GetSizeOfSawBlade();
    static void UpgradeSizeOfSawBlade(float upgradeVal);
    /// Blade spin speed in degrees per second ("SawBladePower").
    [[nodiscard]] static float GetSawBladePower();
    static void UpgradeSawBladePower(float upgradeVal);
    /// Bundles the character can carry ("CarryingCapacity").
    [[nodiscard]] static float GetCarryingCapacity();
    static void UpgradeCarryingCapacity(float upgradeVal);

    // --- upgrade prices -----------------------------------------------------------------------
    /// Price of the next speed purchase ("CharacterSpeedMoney").
    [[nodiscard]] static int GetCharacterSpeedMoney();
    static void IncreaseCharacterSpeedMoney(int increaseAmount);
    /// Price of the next blade-size upgrade ("SawBladeSizeMoney").
    [[nodiscard]] static int GetSawBladeSizeMoney();
    static void IncreaseSawBladeSizeMoney(int increaseAmount);
    /// Price of the next mow-power purchase ("SawBladePowerMoney").
    [[nodiscard]] static int GetSawBladePowerMoney();
    static void IncreaseSawBladePowerMoney(int increaseAmount);
    /// Price of the next capacity purchase ("CarryingCapacityMoney").
    [[nodiscard]] static int GetCarryingCapacityMoney();
    static void IncreaseCarryingCapacityMoney(int increaseAmount);

    // --- fill-bar levels and model variant ----------------------------------------------------
    /// Level shown on the speed upgrade ("SpeedFillBar").
    [[nodiscard]] static int GetSpeedFillBar();
    static void IncreaseSpeedFillBar(int increaseAmount);
    /// Level shown on the size upgrade ("SizeFillBar").
    [[nodiscard]] static int GetSizeFillBar();
    static void IncreaseSizeFillBar(int increaseAmount);
    /// Level shown on the power upgrade ("PowerFillBar").
    [[nodiscard]] static int GetPowerFillBar();
    static void IncreasePowerFillBar(int increaseAmount);
    /// Index of the character's model variant ("PowerLevel").
    [[nodiscard]] static int GetPowerLevel();
    /// Adds 1 to the model variant index.
    static void IncreasePowerLevel();

    // --- workers ------------------------------------------------------------------------------
    /// Price of the next hire of John, Sara, Adam ("JohnMoney", "SaraMoney", "AdamMoney").
    [[nodiscard]] static int GetJohnMoney();
    [[nodiscard]] static int GetSaraMoney();
    [[nodiscard]] static int GetAdamMoney();
    /// Adds 300 to that worker's price.
    static void UpdateJohnMoney();
    static void UpdateSaraMoney();
    static void UpdateAdamMoney();
    /// That worker's level, 0 = not hired ("JohnWorkerCount", "SaraWorkerCount", "AdamWorkerCount").
    [[nodiscard]] static int GetJohnLevel();
    [[nodiscard]] static int GetSaraLevel();
    [[nodiscard]] static int GetAdamLevel();
    /// Adds 1 to that worker's level.
    static void UpdateJohnWorkerCount();
    static void UpdateSaraWorkerCount();
    static void UpdateAdamWorkerCount();
    /// The general hire price ("WorkerMoney").
    [[nodiscard]] static int GetWorkerValue();
    static void IncreaseWorkerMoney(int increaseAmount);
    /// Adds `val` to the worker speed bonus ("WorkerUpgrade").
    static void UpgradeWorker(int val);
    /// "WorkerCount", which nothing writes.
    [[nodiscard]] static int GetWorkerCount();

    // --- butterflies --------------------------------------------------------------------------
    /// Price in diamonds of the next green, gold, pink butterfly.
    [[nodiscard]] static int GetGreenButterflyValue();
    [[nodiscard]] static int GetGoldButterflyValue();
    [[nodiscard]] static int GetPinkButterflyValue();
    /// Adds `increaseAmount` to the green price; once the first-run setup is done
    /// ("FirstPlayValue" above 0) it also grants the butterfly: +0.1 to "GreenDollarMultiplier"
    /// and +1 to "GreenButterflyAmount".
    static void IncreaseGreenButterflyDiamond(int increaseAmount);
    /// Likewise for gold ("GoldButterflyDiamond", "GoldMultiplier", "GoldButterflyAmount").
    static void IncreaseGoldButterflyDiamond(int increaseAmount);
    /// Likewise for pink ("PinkButterflyDiamond", "GemMultiplier", "PinkButterflyAmount").
    static void IncreasePinkButterflyDiamond(int increaseAmount);
    /// Bank bonus factors of green bundles, gold bundles and gems.
    [[nodiscard]] static float GetGreenDollarMultiplier();
    [[nodiscard]] static float GetGoldMultiplier();
    [[nodiscard]] static float GetGemMultiplier();
    /// True once a butterfly of any colour has been bought.
    [[nodiscard]] static bool UpdateButterflyUI();

    // --- onboarding ---------------------------------------------------------------------------
    /// "FirstDiamond": "Yes" while the first diamond still has to be explained; empty on a new
    /// installation.
    [[nodiscard]] static std::string IsFirstDiamondOBL();
    static void DiamondOnBoardingSituation(const std::string& val);
};
