// The market: standing in it sells the pile one bundle at a time, each for its own value and
// no bonus, leaving the kind counters for the bank; leaving stops the selling.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "_Behavioral/Upgrades/MarketBehavior.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"

using moneytest::MoneyWorld;

namespace {

struct MarketWorld : MoneyWorld {
    explicit MarketWorld(int greens = 2) {
        auto station = BuildStation({0, 0, 0}, market);
        station.zone->AddChild("Crate");
        stats->greenDollarMultiplier = stats->goldMultiplier = 1; // a bank would pay a bonus
        bundles = PickMany(greens, "GreenDollar", 25);
        const auto gold = PickMany(2, "Gold", 50);
        bundles.insert(bundles.end(), gold.begin(), gold.end());
        Run(1.1);
    }
    /// Runs frame by frame until the pile is down to `size` (at most two seconds).
    void RunUntilPile(int size) {
        for (int i = 0; i < 120 && Pile() > size; ++i)
            engine.Frame();
    }
    MarketBehavior* market = nullptr;
    std::vector<StackManager*> bundles;
};

} // namespace

TEST(MarketBehavior, SellsThePileOneBundleAtATimeForTheirOwnValues) {
    MarketWorld world;
    world.StandAt({0, 0, 0});
    world.RunUntilPile(3);
    EXPECT_EQ(world.Coins(), 50) << "one bundle, the last one picked";
    EXPECT_EQ(world.market->totalChildCount, 4);

    world.RunUntilPile(0);
    world.Run(0.5);
    EXPECT_EQ(world.Pile(), 0);
    EXPECT_EQ(world.Coins(), 150) << "no bonus, and nothing paid twice";
    for (const StackManager* bundle : world.bundles)
        EXPECT_FALSE(bundle->object().activeSelf());
    EXPECT_EQ(world.stats->dollarAmount, 2) << "the counters are the bank's";
    EXPECT_EQ(world.stats->goldAmount, 2);
}

TEST(MarketBehavior, EachSaleLowersTheCarriedMoneyBarAsTheBankDoes) {
    MarketWorld world;
    const platform::Image& bar =
        *world.hud->moneyCollectFillBar->transform().GetChild(0).object().GetComponent<platform::Image>();
    EXPECT_NEAR(bar.fillAmount(), 0.4f, 1e-5f) << "four bundles of ten";
    world.StandAt({0, 0, 0});
    world.RunUntilPile(3);
    EXPECT_NEAR(bar.fillAmount(), 0.3f, 1e-5f);
    world.RunUntilPile(0);
    world.Run(0.5);
    EXPECT_NEAR(bar.fillAmount(), 0.0f, 1e-5f) << "an empty back shows an empty bar";
}

TEST(MarketBehavior, LeavingLetsTheDropsUnderWayLandAndSellsNoMore) {
    MarketWorld world(8);
    world.StandAt({0, 0, 0});
    world.RunUntilPile(9);
    world.StepAway();
    world.Run(0.5);
    const int left = world.Pile();
    EXPECT_GE(left, 5) << "only the few bundles already dropping were sold";
    EXPECT_EQ(world.market->childCounter, 0);
    world.Run(1.0);
    EXPECT_EQ(world.Pile(), left);
    EXPECT_EQ(world.Coins(), 25 * (10 - left - 2) + 100) << "the two gold went first";
}
