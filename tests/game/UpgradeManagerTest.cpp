/*
 * Checks UpgradeManager's static getters and writers against the Preferences store beneath them:
 * what they read from an empty store, which entry each pair shares, and when buying a butterfly
 * grants something beyond a higher price. One side of a pair is mostly checked against the raw
 * entry, so a getter and a writer that agreed on the wrong key would still fail. The tests count
 * entries and expect zeros at first, so each has to begin with an empty store.
 */
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "_Statics/UpgradeManager.h"
#include "platform/store/Preferences.h"

using platform::Preferences;

namespace {

class UpgradeManagerTest : public GameTest {};

} // namespace

TEST_F(UpgradeManagerTest, AFreshStoreReadsItsDefaults) {
    AddScenes(3, BuildFlowObjects);
    engine.Start(2);
    EXPECT_EQ(UpgradeManager::GetTotalCoin(), 0);
    EXPECT_EQ(PreferenceManager::instance->GetEventLevel(), 1);
    EXPECT_EQ(PreferenceManager::instance->CurrentLevel(), 1) << "reads \"GameLevel\" with default 1";
    EXPECT_EQ(UpgradeManager::IsFirstDiamondOBL(), "");
    EXPECT_EQ(UpgradeManager::GetGemMultiplier(), 0.0f);
    EXPECT_FALSE(UpgradeManager::UpdateButterflyUI());
    EXPECT_TRUE(engine.store().Entries().empty()) << "reads write nothing";
}

// The keys are what the store holds across versions: each getter and writer pair must meet on
// its own entry and nowhere else.
TEST_F(UpgradeManagerTest, EachPairReadsAndAddsToItsOwnEntry) {
    using U = UpgradeManager;
    // One row for each integer entry. The lambdas capture nothing, so they convert to plain
    // function pointers. `added` is what a single write() puts on top of the stored value,
    // including the fixed 300 or 1 of writers that take no argument.
    struct IntCase {
        const char* key;
        int (*read)();
        void (*write)();
        int added;
    };
    // WorkerUpgrade is read straight from the store, so its row tests the writer alone.
    // WorkerCount has an empty writer and adds 0, so its row tests the getter alone.
    const std::vector<IntCase> ints{
        {"TotalCoin", U::GetTotalCoin, [] { U::UpdateTotalCoin(-50); }, -50},
        {"DiamondCount", U::GetTotalDiamond, [] { U::IncreaseDiamond(3); }, 3},
        {"CharacterSpeedMoney", U::GetCharacterSpeedMoney, [] { U::IncreaseCharacterSpeedMoney(1500); },
         1500},
        {"SawBladeSizeMoney", U::GetSawBladeSizeMoney, [] { U::IncreaseSawBladeSizeMoney(120); }, 120},
        {"SawBladePowerMoney", U::GetSawBladePowerMoney, [] { U::IncreaseSawBladePowerMoney(7); }, 7},
        {"CarryingCapacityMoney", U::GetCarryingCapacityMoney, [] { U::IncreaseCarryingCapacityMoney(9); },
         9},
        {"SpeedFillBar", U::GetSpeedFillBar, [] { U::IncreaseSpeedFillBar(1); }, 1},
        {"SizeFillBar", U::GetSizeFillBar, [] { U::IncreaseSizeFillBar(2); }, 2},
        {"PowerFillBar", U::GetPowerFillBar, [] { U::IncreasePowerFillBar(3); }, 3},
        {"PowerLevel", U::GetPowerLevel, [] { U::IncreasePowerLevel(); }, 1},
        {"JohnMoney", U::GetJohnMoney, [] { U::UpdateJohnMoney(); }, 300},
        {"SaraMoney", U::GetSaraMoney, [] { U::UpdateSaraMoney(); }, 300},
        {"AdamMoney", U::GetAdamMoney, [] { U::UpdateAdamMoney(); }, 300},
        {"JohnWorkerCount", U::GetJohnLevel, [] { U::UpdateJohnWorkerCount(); }, 1},
        {"SaraWorkerCount", U::GetSaraLevel, [] { U::UpdateSaraWorkerCount(); }, 1},
        {"AdamWorkerCount", U::GetAdamLevel, [] { U::UpdateAdamWorkerCount(); }, 1},
        {"WorkerMoney", U::GetWorkerValue, [] { U::IncreaseWorkerMoney(40); }, 40},
        {"WorkerUpgrade", [] { return Preferences::GetInt("WorkerUpgrade", 0); }, [] { U::UpgradeWorker(2); },
         2},
        {"WorkerCount", U::GetWorkerCount, [] {}, 0},
    };
    // Keys expected in the store so far. The count goes up by one a row and carries on into the
    // float rows, so a writer that touches a second key, or a row that repeats a key, breaks the
    // match.
    std::size_t entries = 0;
    for (const IntCase& c : ints) {
        EXPECT_EQ(c.read(), 0) << c.key << " on a fresh store";
        // Starting from 10 tells a writer that adds from one that replaces. It also shows that
        // coins have no floor at zero: 10 - 50 leaves -40.
        Preferences::SetInt(c.key, 10);
        EXPECT_EQ(c.read(), 10) << c.key;
        c.write();
        EXPECT_EQ(Preferences::GetInt(c.key, 0), 10 + c.added) << c.key;
        EXPECT_EQ(engine.store().Entries().size(), ++entries) << c.key << " wrote another entry";
    }

    struct FloatCase {
        const char* key;
        float (*read)();
        void (*write)(float);
    };
    for (const FloatCase& c :
         std::vector<FloatCase>{{"CharacterSpeed", U::GetCharacterSpeed, U::UpgradeCharacterSpeed},
                                {"SawBladeSize", U::GetSizeOfSawBlade, U::UpgradeSizeOfSawBlade},
                                {"SawBladePower", U::GetSawBladePower, U::UpgradeSawBladePower},
                                {"CarryingCapacity", U::GetCarryingCapacity, U::UpgradeCarryingCapacity}}) {
        EXPECT_EQ(c.read(), 0.0f) << c.key;
        // Two writes prove that the amounts add up: 2.5 + 0.25 = 2.75. These values are exact in
        // binary, so plain equality works on them.
        c.write(2.5f);
        c.write(0.25f);
        EXPECT_EQ(Preferences::GetFloat(c.key, 0.0f), 2.75f) << c.key;
        EXPECT_EQ(c.read(), 2.75f) << c.key;
        EXPECT_EQ(engine.store().Entries().size(), ++entries) << c.key << " wrote another entry";
    }

    U::DiamondOnBoardingSituation("Yes");
    EXPECT_EQ(U::IsFirstDiamondOBL(), "Yes");
    EXPECT_EQ(Preferences::GetString("FirstDiamond", ""), "Yes");
}

TEST_F(UpgradeManagerTest, AButterflyIsGrantedOnlyAfterTheFirstRunSetup) {
    using U = UpgradeManager;
    // Without FirstPlayValue the 7 goes onto the price and nothing is granted. HasKey is asked
    // because a getter would answer 0 both for an absent entry and for a stored 0.
    U::IncreasePinkButterflyDiamond(7);
    EXPECT_EQ(U::GetPinkButterflyValue(), 7);
    EXPECT_FALSE(Preferences::HasKey("GemMultiplier"))
        << "\"FirstPlayValue\" absent: the starting price only";
    EXPECT_FALSE(Preferences::HasKey("PinkButterflyAmount"));
    EXPECT_FALSE(U::UpdateButterflyUI());

    Preferences::SetInt("FirstPlayValue", 1);
    // The same call now does both jobs: the price goes from 7 to 14, the factor from 0 to 0.1 and
    // the amount from 0 to 1.
    U::IncreasePinkButterflyDiamond(7);
    EXPECT_EQ(U::GetPinkButterflyValue(), 14);
    EXPECT_FLOAT_EQ(U::GetGemMultiplier(), 0.1f);
    EXPECT_EQ(Preferences::GetInt("PinkButterflyAmount", 0), 1);
    EXPECT_TRUE(U::UpdateButterflyUI());
}

TEST_F(UpgradeManagerTest, EachColourHasItsOwnPriceFactorAndCount) {
    using U = UpgradeManager;
    // Opens the granting path first. Without this entry a purchase raises the price alone, as the
    // test above shows for pink.
    Preferences::SetInt("FirstPlayValue", 1);
    struct Case {
        void (*buy)(int);
        int (*price)();
        float (*factor)();
        const char* amountKey;
    };
    const std::vector<Case> colours{
        {U::IncreaseGreenButterflyDiamond, U::GetGreenButterflyValue, U::GetGreenDollarMultiplier,
         "GreenButterflyAmount"},
        {U::IncreaseGoldButterflyDiamond, U::GetGoldButterflyValue, U::GetGoldMultiplier,
         "GoldButterflyAmount"},
        {U::IncreasePinkButterflyDiamond, U::GetPinkButterflyValue, U::GetGemMultiplier,
         "PinkButterflyAmount"},
    };
    // After each colour is bought twice, all three are checked, so a purchase that leaks into
    // another colour's entry shows at once. With bought = 1, colours 0 and 1 stand at price 4,
    // factor 0.2 and amount 2, while colour 2 is still at 0.
    for (std::size_t bought = 0; bought < colours.size(); ++bought) {
        colours[bought].buy(2);
        colours[bought].buy(2);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const bool mine = i <= bought;
            EXPECT_EQ(colours[i].price(), mine ? 4 : 0) << i;
            EXPECT_FLOAT_EQ(colours[i].factor(), mine ? 0.2f : 0.0f) << i;
            EXPECT_EQ(Preferences::GetInt(colours[i].amountKey, 0), mine ? 2 : 0) << i;
        }
    }
}
