/*
 * Buys upgrades, workers and butterflies through PlayerStats and checks the price, the wallet and
 * the effect. Money and prices live twice, as stored preferences and as fields loaded from them,
 * and the tests compare both. The store therefore has to be filled before the scene starts; after
 * that the wallet is moved with IncreaseMoney and IncreaseDiamond. Refusals are tried one coin or
 * diamond short, so the exact price marks the border.
 */
#include <functional>
#include <string>
#include <vector>

#include "StatsTestSupport.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

using platform::Preferences;
using statstest::StatsTest;

namespace {

class PlayerStatsPurchaseTest : public StatsTest {
protected:
    /// A later run's scene whose store holds `coins` and `diamonds`.
    void StartWithWallet(int coins, int diamonds = 0) {
        // Marks the run as a later one, so that starting the scene loads the stored values and
        // does not write the designer's values over them. It has to be set before StartScene.
        Preferences::SetInt("FirstPlayValue", 1);
        Preferences::SetInt("TotalCoin", coins);
        Preferences::SetInt("DiamondCount", diamonds);
        StartScene();
    }
};

} // namespace

TEST_F(PlayerStatsPurchaseTest, TheBladePowerPriceRisesByTier) {
    StartWithWallet(0);
    // The prices stand on both sides of each border. Up to 1000 the new price is double plus 10
    // (100 gives 210), up to 3000 it is 1.4 times, below 5000 it is 1.35 times, and from 5000 on
    // 1.3 times. Fractions are cut off, not rounded: 4999 * 1.35 = 6748.65 gives 6748.
    for (auto [price, expected] : {std::pair{100, 210},
                                   {1000, 2010},
                                   {1001, 1401},
                                   {3000, 4200},
                                   {3001, 4051},
                                   {4999, 6748},
                                   {5000, 6500}}) {
        SCOPED_TRACE(price);
        // The scene is already running, so the stored price and the loaded field are both set by
        // hand to keep them equal, as they would be after a load.
        Preferences::SetInt("SawBladePowerMoney", price);
        stats().sawBladePowerCoinValue = price;
        stats().UpgradeBladePower();
        EXPECT_EQ(Preferences::GetInt("SawBladePowerMoney"), expected);
        EXPECT_EQ(stats().sawBladePowerCoinValue, expected);
    }
}

TEST_F(PlayerStatsPurchaseTest, TheBladePowerUpgradeAddsItsIncrementAndChargesNothing) {
    Preferences::SetFloat("SawBladePower", 360.0f);
    Preferences::SetInt("SawBladePowerMoney", 100);
    StartWithWallet(500);
    // The stored 360 plus this 60 makes the 420 expected in the store, in the field and on the
    // spinner.
    stats().sawBladePowerIncreaseValue = 60.0f;
    stats().UpgradeBladePower();
    EXPECT_EQ(Preferences::GetFloat("SawBladePower"), 420.0f);
    EXPECT_EQ(stats().sawBladePower, 420.0f);
    EXPECT_EQ(Find("Player/Blade/Spinner").GetComponent<MoverTurn>()->speed, 420.0f)
        << "the blade spins faster";
    // The price was 100 and the wallet could have paid it, yet all 500 coins are still there.
    EXPECT_EQ(stats().TotalCoin, 500);
}

TEST_F(PlayerStatsPurchaseTest, TheBladeSizeUpgradePaysItsPriceAndDoublesItPlusTwenty) {
    // The same as the wallet, so this also shows that having exactly the price is enough. The next
    // price is 2 * 100 + 20 = 220.
    Preferences::SetInt("SawBladeSizeMoney", 100);
    Preferences::SetFloat("SawBladeSize", 1.0f);
    StartWithWallet(100);
    // Read after the scene has started, so the label is checked against whatever level is stored
    // then and not against a fixed number.
    const int level = Preferences::GetInt("SizeFillBar");

    stats().UpgradeBladeSize();
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), 0);
    EXPECT_EQ(stats().TotalCoin, 0);
    EXPECT_EQ(stats().oldMoney, 100) << "the counter runs down from the old wallet";
    EXPECT_EQ(Preferences::GetInt("SawBladeSizeMoney"), 220);
    EXPECT_EQ(stats().sawBladeSizeCoinValue, 220);
    EXPECT_EQ(Preferences::GetFloat("SawBladeSize"), 1.25f);
    EXPECT_EQ(Find("Player/Blade").transform().localScale().x, 1.25f);
    EXPECT_EQ(UIManager::instance->upgradeSizeFilledBar->text(), "LEVEL " + std::to_string(level + 1));

    stats().UpgradeBladeSize(); // 0 coins against 220: nothing happens
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), 0);
    EXPECT_EQ(Preferences::GetInt("SawBladeSizeMoney"), 220);
    EXPECT_EQ(Preferences::GetFloat("SawBladeSize"), 1.25f);
}

// The merge upgrades were paid with the cube: they add the increment, fill their bar and reach
// the character at once.
TEST_F(PlayerStatsPurchaseTest, MergeUpgradesRaiseTheirStatAndFillTheirBar) {
    struct Case {
        const char* key;
        void (PlayerStats::*upgrade)();
        platform::Ref<platform::Image> PlayerStats::*bar;
        float before, after;
        // A function and not a value, because the character and the stats exist only once the
        // scene has started. Speed is read from the character, capacity from the stats.
        std::function<float()> applied;
    };
    const std::vector<Case> cases{
        {"CharacterSpeed", &PlayerStats::UpgradeCharacterSpeed, &PlayerStats::speedFillImage, 8.0f, 8.5f,
         [this] { return character().characterSpeed; }},
        {"CarryingCapacity", &PlayerStats::UpgradeCarryingCapacity, &PlayerStats::capacityFillImage, 10.0f,
         12.0f, [this] { return stats().carryingCapacity; }},
    };
    // Stored before the scene starts, so that the upgrades build on loaded values: 8 becomes 8.5
    // and 10 becomes 12.
    for (const Case& c : cases)
        Preferences::SetFloat(c.key, c.before);
    StartWithWallet(300);
    auto& particle = platform::SceneObject::Create("Sparkle").AddComponent<platform::ParticleSystem>();
    particle.object().SetActive(false);
    stats().particle = particle;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto& bar = platform::SceneObject::Create(std::string(c.key) + "Bar")
                        .AddComponent<platform::Image>(platform::ImageDef{.fillAmount = 0.5f});
        stats().*c.bar = bar;
        // The particle is shared by both cases. Stopping it makes sure that isPlaying below comes
        // from this upgrade and not from the one before.
        particle.Stop();
        (stats().*c.upgrade)();
        EXPECT_EQ(Preferences::GetFloat(c.key), c.after);
        EXPECT_EQ(c.applied(), c.after);
        // One upgrade adds 0.15 to the bar, which was created at 0.5.
        EXPECT_FLOAT_EQ(bar.fillAmount(), 0.65f);
        EXPECT_TRUE(particle.object().activeSelf());
        EXPECT_TRUE(particle.isPlaying());
    }
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), 300);
}

TEST_F(PlayerStatsPurchaseTest, HiringTakesExactlyThePriceAndOneCoinShortDoesNothing) {
    struct Case {
        int worker;
        const char* priceKey;
        int price;
    };
    // The prices are stored in a loop of their own because they must be there when the scene loads
    // them.
    for (const Case& c : {Case{0, "JohnMoney", 200}, Case{1, "SaraMoney", 300}, Case{2, "AdamMoney", 400}}) {
        SCOPED_TRACE(c.priceKey);
        Preferences::SetInt(c.priceKey, c.price);
    }
    StartWithWallet(0);
    // The cast is unchecked, so the fixture has to install a RecordingStation as the character's
    // upgrade station. It lists the kinds of worker placed.
    auto& station = static_cast<statstest::RecordingStation&>(*character().characterUpgrade);
    for (const Case& c : {Case{0, "JohnMoney", 200}, Case{1, "SaraMoney", 300}, Case{2, "AdamMoney", 400}}) {
        SCOPED_TRACE(c.priceKey);
        station.placed.clear();
        // Brings the wallet to one below the price whatever it held: from 0 that adds 199 for the
        // first worker, then 299 and 399 after each hire has emptied it.
        stats().IncreaseMoney(c.price - 1 - stats().TotalCoin);
        stats().HireWorker(c.worker);
        EXPECT_EQ(Preferences::GetInt(c.priceKey), c.price);
        EXPECT_EQ(stats().TotalCoin, c.price - 1);
        EXPECT_TRUE(station.placed.empty());

        stats().IncreaseMoney(1);
        stats().HireWorker(c.worker);
        EXPECT_EQ(Preferences::GetInt("TotalCoin"), 0);
        EXPECT_EQ(stats().TotalCoin, 0);
        // Each hire raises that worker's own price by a flat 300, so 200 becomes 500, in the store
        // and in the matching field.
        EXPECT_EQ(Preferences::GetInt(c.priceKey), c.price + 300);
        EXPECT_EQ(c.worker == 0   ? stats().johnMoney
                  : c.worker == 1 ? stats().saraMoney
                                  : stats().adamMoney,
                  c.price + 300);
        EXPECT_EQ(station.placed, std::vector<int>{c.worker});
    }
}

TEST_F(PlayerStatsPurchaseTest, AWorkerKindOutsideTheThreeCostsNothing) {
    Preferences::SetInt("AdamMoney", 400);
    StartWithWallet(1000);
    auto& station = static_cast<statstest::RecordingStation&>(*character().characterUpgrade);
    // The nearest values outside the valid kinds 0 to 2. With 1000 coins against a price of 400,
    // lack of money cannot be what refuses them.
    for (int kind : {-1, 3}) {
        SCOPED_TRACE(kind);
        stats().HireWorker(kind);
        EXPECT_EQ(stats().TotalCoin, 1000);
        EXPECT_EQ(Preferences::GetInt("AdamMoney"), 400);
        EXPECT_TRUE(station.placed.empty());
    }
}

TEST_F(PlayerStatsPurchaseTest, AButterflyCostsItsPriceAndRaisesItsBonus) {
    struct Case {
        const char* colour;
        void (PlayerStats::*buy)();
        const char *priceKey, *bonusKey, *amountKey;
        int raise;
        float PlayerStats::*bonus;
    };
    const std::vector<Case> cases{
        {"pink", &PlayerStats::GetPinkButterfly, "PinkButterflyDiamond", "GemMultiplier",
         "PinkButterflyAmount", 7, &PlayerStats::gemMultiplier},
        {"green", &PlayerStats::GetGreenButterfly, "GreenButterflyDiamond", "GreenDollarMultiplier",
         "GreenButterflyAmount", 2, &PlayerStats::greenDollarMultiplier},
        {"gold", &PlayerStats::GetGoldButterfly, "GoldButterflyDiamond", "GoldMultiplier",
         "GoldButterflyAmount", 4, &PlayerStats::goldMultiplier},
    };
    for (const Case& c : cases)
        Preferences::SetInt(c.priceKey, 7);
    StartWithWallet(0, 6);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        // Tops the wallet up to exactly 6 again, since the purchase before has left it at 0.
        stats().IncreaseDiamond(6 - stats().TotalDiamond);
        (stats().*c.buy)(); // 6 diamonds against 7: nothing happens
        EXPECT_EQ(Preferences::GetInt("DiamondCount"), 6);
        EXPECT_EQ(Preferences::GetInt(c.priceKey), 7);
        // The key must be absent, not just zero: a refused purchase writes no amount at all.
        EXPECT_FALSE(Preferences::HasKey(c.amountKey));

        stats().IncreaseDiamond(1);
        (stats().*c.buy)();
        EXPECT_EQ(Preferences::GetInt("DiamondCount"), 0);
        EXPECT_EQ(stats().TotalDiamond, 0);
        // All three start at 7, but the raise depends on the colour: pink goes to 14, green to 9
        // and gold to 11. The bonus goes from nothing to 0.1 for each.
        EXPECT_EQ(Preferences::GetInt(c.priceKey), 7 + c.raise);
        EXPECT_FLOAT_EQ(Preferences::GetFloat(c.bonusKey), 0.1f);
        EXPECT_FLOAT_EQ(stats().*c.bonus, 0.1f);
        EXPECT_EQ(Preferences::GetInt(c.amountKey), 1);
    }
}
