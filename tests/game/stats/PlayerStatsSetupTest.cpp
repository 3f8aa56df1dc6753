/*
 * Starts scenes over differently filled stores and checks what PlayerStats writes, what it loads
 * and what it passes on to the character, the blade and the model. On a first run it saves the
 * designer values set on the component; once FirstPlayValue is stored it only reads. Preferences
 * therefore have to be set before the scene starts, and changes to the scene itself go into the
 * callback given to StartScene.
 */
#include <string>
#include <variant>
#include <vector>

#include "StatsTestSupport.h"
#include "platform/core/Log.h"
#include "platform/store/PrefValue.h"

using platform::Log;
using platform::LogLevel;
using platform::Preferences;
using platform::PrefValue;
using statstest::LinesContaining;
using statstest::StatsTest;

namespace {

class PlayerStatsSetupTest : public StatsTest {};

} // namespace

// The entries are what later runs read back: the key, the value and its type must all match.
TEST_F(PlayerStatsSetupTest, TheFirstRunStoresEveryDesignerValueUnderItsKey) {
    StartScene();
    // The literal decides the stored type: CarryingCapacity is the float 10.0f while its price,
    // CarryingCapacityMoney, is the int 110.
    const std::vector<std::pair<const char*, PrefValue>> expected{
        {"CharacterSpeed", 8.5f},
        {"SawBladeSize", 1.25f},
        {"SawBladePower", 360.0f},
        {"CarryingCapacity", 10.0f},
        {"TotalCoin", 50},
        {"DiamondCount", 3},
        {"WorkerUpgrade", 2},
        {"CarryingCapacityMoney", 110},
        {"CharacterSpeedMoney", 120},
        {"SawBladePowerMoney", 130},
        {"SawBladeSizeMoney", 140},
        {"JohnMoney", 200},
        {"SaraMoney", 300},
        {"AdamMoney", 400},
        {"GreenButterflyDiamond", 5},
        {"GoldButterflyDiamond", 6},
        {"PinkButterflyDiamond", 7},
        {"SpeedFillBar", 1},
        {"SizeFillBar", 1},
        {"PowerFillBar", 1},
        {"FirstDiamond", std::string("Yes")},
        {"FirstPlayValue", 1},
    };
    const auto& entries = engine.store().Entries();
    for (const auto& [key, value] : expected) {
        const auto it = entries.find(key);
        // An ASSERT, since the next line reads through the iterator and a missing key would leave
        // it at the end.
        ASSERT_NE(it, entries.end()) << key;
        EXPECT_EQ(it->second, value) << key << " (value or type)";
    }
    // The starting butterfly prices grant no butterfly and no bonus.
    EXPECT_EQ(entries.size(), expected.size()) << "nothing else is written";
}

TEST_F(PlayerStatsSetupTest, ALaterRunWritesNothingAndLoadsTheStoredValues) {
    Preferences::SetInt("FirstPlayValue", 1);
    Preferences::SetInt("TotalCoin", 999);
    Preferences::SetFloat("CharacterSpeed", 11.0f);
    Preferences::SetInt("SawBladePowerMoney", 2500);
    Preferences::SetInt("SaraMoney", 900);
    Preferences::SetFloat("GemMultiplier", 0.3f);
    // A plain auto makes a copy. Bound as a reference it would be the live store compared with
    // itself, and the check below could not fail.
    const auto before = engine.store().Entries();

    StartScene();
    EXPECT_EQ(engine.store().Entries(), before);
    EXPECT_EQ(stats().TotalCoin, 999);
    // The counter's starting point equals the wallet, so there is no difference to count through
    // after a load.
    EXPECT_EQ(stats().oldMoney, 999);
    EXPECT_EQ(stats().characterSpeed, 11.0f);
    EXPECT_EQ(stats().sawBladePowerCoinValue, 2500);
    EXPECT_EQ(stats().saraMoney, 900);
    EXPECT_EQ(stats().gemMultiplier, 0.3f);
    // No JohnMoney was stored, so it loads as 0 even though the designer value is 200.
    EXPECT_EQ(stats().johnMoney, 0) << "the designer values no longer matter";
}

TEST_F(PlayerStatsSetupTest, OnlyTheFirstInstanceStaysAndSetsUp) {
    StartScene([](platform::Scene& scene, PlayerStats&) {
        auto& second = scene.CreateObject("Stats2").AddComponent<PlayerStats>();
        statstest::SetDesignerValues(second);
        // A value that would show up in the store if the newcomer ran its setup too.
        second.TotalCoin = 7777;
    });
    // The whole object goes, not just the extra component.
    EXPECT_EQ(engine.scene()->FindPath("Stats2"), nullptr);
    EXPECT_EQ(stats().object().name(), "Stats");
    EXPECT_EQ(Preferences::GetInt("TotalCoin"), 50) << "the newcomer's values are not written";
}

TEST_F(PlayerStatsSetupTest, TheStoredStatsReachTheCharacterAndItsBlade) {
    StartScene();
    EXPECT_EQ(character().characterSpeed, 8.5f);
    EXPECT_EQ(Find("Player/Blade").transform().localScale(), (platform::Vector3{1.25f, 1.25f, 1.25f}));
    EXPECT_EQ(Find("Player/Blade/Spinner").GetComponent<MoverTurn>()->speed, 360.0f);
    EXPECT_EQ(stats().carryingCapacity, 10.0f);
    // The HUD text is read only after this time has passed, so that the shown amount has reached
    // the wallet's.
    engine.RunFor(1.6);
    EXPECT_EQ(UIManager::instance->moneyText->text(),
              platform::Format::Number(static_cast<float>(stats().TotalCoin) / 1000, "0.#") + "K")
        << "the HUD shows the wallet";
}

TEST_F(PlayerStatsSetupTest, TheStoredPowerLevelChoosesTheModelVariant) {
    Preferences::SetInt("PowerLevel", 1);
    StartScene([](platform::Scene& scene, PlayerStats&) {
        // Switched off beforehand to show that choosing a variant also activates its object;
        // scaling it to one would not be enough.
        scene.FindPath("Player/Model/Variant1")->SetActive(false);
    });
    using platform::Math::One;
    using platform::Math::Zero;
    // Variants not chosen are hidden by a scale of zero. The level is an index from 0 into the
    // model's children without the last, so here 0 and 1 are valid.
    EXPECT_EQ(Find("Player/Model/Variant0").transform().localScale(), Zero);
    EXPECT_EQ(Find("Player/Model/Variant1").transform().localScale(), One);
    EXPECT_TRUE(Find("Player/Model/Variant1").activeSelf());
    EXPECT_EQ(Find("Player/Model/Shadow").transform().localScale(), One) << "the last child is no variant";
    // Carried items must follow the model on show, so the stack point is taken from the chosen
    // variant's own rig.
    EXPECT_EQ(character().stackPoint.get(), &Find("Player/Model/Variant1/Rig/StackPoint"));
}

// Content faults in the model: the stats name the object once and go on with the rest.
TEST_F(PlayerStatsSetupTest, AMissingModelIsNamedOnceAndTheRestStillApplies) {
    struct Case {
        const char* what;
        int powerLevel;
        bool withHolder;
        const char* named;
    };
    // With two variants and the shadow as children, 5 lies past them all, 2 lands on the shadow
    // and -1 lies before the first. The last case has a player without any model child.
    const std::vector<Case> cases{{"a variant beyond the list", 5, true, "Player/Model"},
                                  {"the last child, which is no variant", 2, true, "Player/Model"},
                                  {"a negative level", -1, true, "Player/Model"},
                                  {"no model holder", 0, false, "Player"}};
    for (const Case& c : cases) {
        // The builder runs later, when the engine starts this scene, and holds c by reference;
        // that works because the cases vector outlives the loop. Scenes are added in case order,
        // so a case's index is also its scene's index.
        engine.scenes().Add(c.what, [&c](platform::Scene& scene) {
            auto& stats = scene.CreateObject("Stats").AddComponent<PlayerStats>();
            statstest::SetDesignerValues(stats);
            if (c.withHolder)
                statstest::BuildCharacter(scene);
            else
                scene.CreateObject("Player").AddComponent<CharacterController>();
        });
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        // Emptied for each case, so that the single line expected below is this case's own.
        Log::Clear();
        Preferences::SetInt("PowerLevel", c.powerLevel);
        engine.Start(static_cast<int>(i));
        engine.Frame();
        EXPECT_EQ(LinesContaining("Stats (PlayerStats)"), 1);
        EXPECT_TRUE(Log::Contains(c.named, LogLevel::Error));
        EXPECT_EQ(character().characterSpeed, 8.5f) << "the walking speed still applies";
        // The store is kept between cases: the first one is a first run and writes the 50 coins,
        // the later ones load them.
        EXPECT_EQ(stats().TotalCoin, 50);
        if (c.withHolder) {
            // Leaving the models as built would show both at once.
            EXPECT_EQ(Find("Player/Model/Variant0").transform().localScale(), platform::Math::One)
                << "the first variant is shown";
            EXPECT_TRUE(Find("Player/Model/Variant0").activeSelf());
            EXPECT_EQ(Find("Player/Model/Variant1").transform().localScale(), platform::Math::Zero)
                << "and the other hidden";
            // The fallback is a complete choice of variant 0, stack point included, and not only a
            // change of what is visible.
            EXPECT_EQ(character().stackPoint.get(), &Find("Player/Model/Variant0/Rig/StackPoint"));
        }
    }
}
