// The bank: the whole pile sinks into the vault and each bundle is paid as it arrives; the
// kind bonus is paid at once; 1.3 s later what sank is put away, all but the vault's lid.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "platform/core/Transform.h"

using moneytest::MoneyWorld;

namespace {

struct BankWorld : MoneyWorld {
    BankWorld() : bank(platform::SceneObject::Create("Bank")), lid(bank.AddChild("Lid")) {}
    platform::SceneObject& bank;
    platform::SceneObject& lid;
};

} // namespace

TEST(BankDelivery, EachBundleIsPaidAsItSinksAndThePileIsEmptyAtOnce) {
    BankWorld world;
    world.PickMany(2, "GreenDollar", 25);
    const auto gold = world.PickMany(1, "Gold", 50);
    world.Run(1.1); // settled on the back
    world.character->SendMoneysToTheMarket(world.bank);

    EXPECT_EQ(world.Pile(), 0) << "emptied before any payment arrives";
    EXPECT_EQ(world.character->initialCount, 0);
    EXPECT_EQ(world.character->multiplier, 1);
    EXPECT_EQ(world.Coins(), 0) << "no factor, no bonus; the bundles are still sinking";
    EXPECT_EQ(gold[0]->transform().parent(), &world.bank.transform());

    world.Run(0.6);
    EXPECT_EQ(world.Coins(), 100);
    EXPECT_NEAR(gold[0]->transform().localPosition().y, -2, 1e-5f);
    EXPECT_EQ(world.stats->dollarAmount + world.stats->goldAmount + world.stats->gemAmount, 0);

    world.Run(0.8);
    EXPECT_FALSE(gold[0]->object().activeSelf()) << "put away by the close timer";
    EXPECT_TRUE(world.lid.activeSelf()) << "the vault's first child stays";
}

TEST(BankDelivery, TheKindBonusIsPaidAtOnceEachProductCutTowardZero) {
    const struct {
        const char* tag;
        int bundles;
        float factor;
        int bonus;
    } cases[] = {
        {"Gem", 4, 0.1f, 2},         // 0.1 × 4 × 6 = 2.4
        {"GreenDollar", 3, 0.1f, 0}, // 0.1 × 3 × 2 = 0.6
        {"Gold", 5, 0.2f, 4},        // 0.2 × 5 × 4 = 4
        {"GreenDollar", 5, 0, 0},    // no butterfly, no bonus
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tag) + " × " + std::to_string(c.bundles));
        BankWorld world;
        world.stats->greenDollarMultiplier = world.stats->goldMultiplier = world.stats->gemMultiplier =
            c.factor;
        world.PickMany(c.bundles, c.tag, 0);
        world.character->SendMoneysToTheMarket(world.bank);
        EXPECT_EQ(world.Coins(), c.bonus) << "before the bundles arrive";
    }
}

TEST(BankDelivery, AnEmptyPilePaysOnlyTheBonusOfTheCounters) {
    BankWorld world;
    world.character->SendMoneysToTheMarket(world.bank);
    EXPECT_EQ(world.Coins(), 0);

    // Bundles sold at a market since the last delivery are still counted.
    world.stats->dollarAmount = 5;
    world.stats->greenDollarMultiplier = 0.5f;
    world.character->SendMoneysToTheMarket(world.bank);
    world.Run(1.0);
    EXPECT_EQ(world.Coins(), 5);
    EXPECT_EQ(world.stats->dollarAmount, 0);
}
