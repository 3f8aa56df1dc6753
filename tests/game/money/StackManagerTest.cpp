// A money bundle: it appears at its spot and becomes pickable, the character's touch stacks
// it in columns on the back up to the capacity + 1 rule, and its kind is counted for the bank.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

using moneytest::MoneyWorld;
using platform::Vector3;

namespace {

// A bundle as a patch hands it over: at the character, scale zero, with its spots and index.
StackManager& Spawned(MoneyWorld& world, platform::Transform& spots, int count, bool withCollider = true) {
    auto& o = platform::SceneObject::Create("GreenDollar");
    o.SetTag("GreenDollar");
    // Left out on request, for the test of a bundle that can never be picked.
    if (withCollider) o.AddComponent<platform::BoxCollider>({.isTrigger = true, .enabled = false});
    auto& stack = o.AddComponent<StackManager>();
    // The spots and the index are set before any frame runs, so the bundle has them when it starts
    // to move.
    stack.transformPoints = spots;
    stack.count = count;
    // The character waits at x = -20, far from all the spots, so a bundle found at a spot must
    // have moved there.
    o.transform().SetPosition(world.characterObject->transform().position());
    o.transform().SetLocalScale({0, 0, 0});
    return stack;
}

// The spots differ only in x, at 0, 2 and 4, so a bundle's x tells which index it used.
platform::Transform& ThreeSpots() {
    auto& spots = platform::SceneObject::Create("Spots");
    for (int i = 0; i < 3; ++i)
        spots.AddChild("Spot").transform().SetPosition({static_cast<float>(i) * 2, 0.25f, 5});
    return spots.transform();
}

} // namespace

TEST(StackManagerAppearance, MovesToItsSpotGrowsAndBecomesPickableAtATenthOfASecondAfterTheMove) {
    MoneyWorld world;
    platform::Transform& spots = ThreeSpots();
    StackManager& bundle = Spawned(world, spots, 1);
    auto* box = bundle.GetComponent<platform::BoxCollider>();

    world.Run(0.15);
    EXPECT_EQ(bundle.transform().position(), (Vector3{2, 0.25f, 5})) << "at spot 1";
    EXPECT_FALSE(bundle.isTriggered);
    EXPECT_FALSE(box->enabled());

    world.Run(0.1);
    EXPECT_TRUE(bundle.isTriggered) << "pickable before it has grown";
    EXPECT_TRUE(box->enabled());
    EXPECT_EQ(bundle.transform().localScale(), (Vector3{0, 0, 0}));

    world.Run(0.5);
    EXPECT_NEAR(bundle.transform().localScale().x, 1.65f, 1e-4f);
}

TEST(StackManagerAppearance, AnIndexPastTheLastSpotGoesToTheFirst) {
    MoneyWorld world;
    platform::Transform& spots = ThreeSpots();
    // Three spots have the indices 0 to 2, so 3 is the first one past the end. The bundle corrects
    // its own count to 0, which the test reads back.
    StackManager& bundle = Spawned(world, spots, 3);
    world.Run(0.3);
    EXPECT_EQ(bundle.count, 0);
    EXPECT_EQ(bundle.transform().position(), (Vector3{0, 0.25f, 5}));
}

TEST(StackManagerAppearance, ABundleWithoutAColliderSaysSoOnceAndIsNeverPickable) {
    MoneyWorld world;
    platform::Transform& spots = ThreeSpots();
    StackManager& bundle = Spawned(world, spots, 0, false);
    world.Run(1.0);
    EXPECT_FALSE(bundle.isTriggered);
    // A full second of frames has passed, so a count of one shows that the warning is not repeated
    // every frame.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
    // This calls the touch handler directly, so even a touch that needs no collider is refused
    // while the bundle is not pickable.
    world.Pick(bundle);
    EXPECT_EQ(world.Pile(), 0);
}

// A bundle is accepted while the pile is not above the capacity: at 10 carried the eleventh still
// goes on, at 11 the next is refused. A refused bundle is not counted for the bank either, so the
// counter stays at 11.
TEST(StackManagerPickup, WithCapacityTenTheEleventhIsPickedAndTheTwelfthIsNot) {
    MoneyWorld world;
    world.PickMany(11);
    ASSERT_EQ(world.Pile(), 11);

    StackManager& twelfth = world.Bundle();
    world.Pick(twelfth);
    EXPECT_EQ(world.Pile(), 11);
    EXPECT_TRUE(twelfth.isTriggered) << "left where it is, pickable once there is room";
    EXPECT_EQ(twelfth.transform().parent(), nullptr);
    EXPECT_EQ(world.stats->dollarAmount, 11);
}

TEST(StackManagerPickup, BundlesStackFiveToAColumnEachColumnFurtherBack) {
    MoneyWorld world;
    const auto bundles = world.PickMany(6);
    world.Run(1.1);
    // Counting from 0, bundle i sits at height (i % 5) × 0.132 and depth -(i / 5 + 1) × 0.24, with
    // whole-number division. The sixth has i = 5, which gives height 0 and depth -0.48, the foot
    // of the second column.
    const struct {
        float height, depth;
    } expected[] = {{0, -0.24f},      {0.132f, -0.24f}, {0.264f, -0.24f},
                    {0.396f, -0.24f}, {0.528f, -0.24f}, {0, -0.48f}};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i + 1);
        const platform::Transform& t = bundles[static_cast<std::size_t>(i)]->transform();
        EXPECT_EQ(t.parent(), &world.character->stackPoint->transform());
        EXPECT_NEAR(t.localPosition().x, 0, 1e-5f);
        EXPECT_NEAR(t.localPosition().y, expected[i].height, 1e-5f);
        EXPECT_NEAR(t.localPosition().z, expected[i].depth, 1e-5f);
        EXPECT_NEAR(t.localScale().x, 0.5f, 1e-5f);
        // A quaternion and its negative are the same rotation, so the dot product may be 1 or -1;
        // its absolute value accepts both.
        EXPECT_NEAR(std::abs(glm::dot(t.localRotation(), platform::Math::Euler(-90, 0, -90))), 1.0f, 1e-5f);
        EXPECT_FALSE(bundles[static_cast<std::size_t>(i)]->isTriggered) << "never picked again";
    }
}

TEST(StackManagerPickup, AfterADeliveryTheNextBundleStartsTheFirstColumnAgain) {
    MoneyWorld world;
    // Seven bundles fill one column and put two in the second. If the delivery did not reset the
    // stacking, the next would land as the eighth, at height 0.264 and depth -0.48, not at the
    // first place.
    world.PickMany(7);
    auto& bank = platform::SceneObject::Create("Bank");
    bank.AddChild("Lid");
    world.character->SendMoneysToTheMarket(bank);

    // Picked with no wait for the delivered bundles to arrive, so the places must be free again as
    // soon as the delivery is called.
    StackManager* next = world.PickMany(1)[0];
    world.Run(1.1);
    EXPECT_NEAR(next->transform().localPosition().y, 0, 1e-5f);
    EXPECT_NEAR(next->transform().localPosition().z, -0.24f, 1e-5f);
}

TEST(StackManagerPickup, EachKindIsCountedForTheBankAndOnlyTheCharactersCollidersPick) {
    MoneyWorld world;
    world.PickMany(2, "GreenDollar");
    world.PickMany(3, "Gold");
    world.PickMany(1, "Gem");
    EXPECT_EQ(world.stats->dollarAmount, 2);
    EXPECT_EQ(world.stats->goldAmount, 3);
    EXPECT_EQ(world.stats->gemAmount, 1);

    // Six are carried and ten is the capacity, so there is room: the stranger's touch can only
    // fail because of who touches.
    StackManager& bundle = world.Bundle();
    auto& stranger = platform::SceneObject::Create("Stranger").AddComponent<platform::BoxCollider>();
    bundle.OnTriggerEnter(stranger);
    EXPECT_EQ(world.Pile(), 6) << "an untagged collider picks nothing";
    // The same collider as before with another tag, which shows that the tag decides. The bundle
    // is also the one the stranger touched, so a refused touch leaves it pickable.
    world.mowerBox->object().SetTag("Player");
    world.Pick(bundle);
    EXPECT_EQ(world.Pile(), 7) << "the feet, tagged \"Player\", pick too";
}
