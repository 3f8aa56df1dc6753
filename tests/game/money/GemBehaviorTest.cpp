// A gem in the grass: takeable 0.8 s after it shows, it flies up and into the character and
// becomes one diamond; the very first one stops the character for the butterfly pop-up.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "_Behavioral/GemBehavior.h"
#include "_Statics/UpgradeManager.h"
#include "platform/physics/SphereCollider.h"

using moneytest::MoneyWorld;

namespace {

// The collider starts switched off, so the tests can see the gem switch it on. The gem lies far
// from the character, who waits at x = -20, so no physics step takes it and each test decides when
// the touch happens.
GemBehavior& MakeGem() {
    auto& o = platform::SceneObject::Create("Gem");
    o.transform().SetPosition({4, 0, 4});
    o.AddComponent<platform::SphereCollider>({.isTrigger = true, .enabled = false});
    return o.AddComponent<GemBehavior>();
}

} // namespace

// The two checks fall at 0.7 s and 0.9 s, a tenth to either side of the switch, so the length of a
// frame cannot tip the result.
TEST(GemBehavior, ItsColliderSwitchesOnEightTenthsOfASecondAfterItShows) {
    MoneyWorld world;
    GemBehavior& gem = MakeGem();
    auto* collider = gem.GetComponent<platform::SphereCollider>();
    world.Run(0.7);
    EXPECT_FALSE(collider->enabled());
    world.Run(0.2);
    EXPECT_TRUE(collider->enabled());
}

TEST(GemBehavior, AGemBecomesOneDiamondAndOnlyTheFirstStopsTheCharacter) {
    const struct {
        const char* firstDiamond;
        bool inputAfter;
    } cases[] = {{"Yes", false}, {"No", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstDiamond);
        MoneyWorld world;
        // The flag is stored before the gem exists. With "Yes" the input ends up shut, with "No"
        // it stays open, and in both cases the flag reads "No" afterwards.
        UpgradeManager::DiamondOnBoardingSituation(c.firstDiamond);
        GemBehavior& gem = MakeGem();
        world.Run(1.0);
        gem.OnTriggerEnter(*world.mowerBox);
        // Off at the touch itself, so the same gem cannot be taken again while it flies.
        EXPECT_FALSE(gem.GetComponent<platform::SphereCollider>()->enabled());

        world.Run(0.7);
        EXPECT_EQ(gem.transform().parent(), &world.characterObject->transform())
            << "up, then into the character";
        world.Run(1.0);
        EXPECT_EQ(UpgradeManager::GetTotalDiamond(), 1);
        EXPECT_FALSE(gem.object().activeSelf());
        EXPECT_EQ(world.character->inputOpen, c.inputAfter);
        EXPECT_EQ(UpgradeManager::IsFirstDiamondOBL(), "No");
    }
}

TEST(GemBehavior, OnlyTheCharactersCollidersTakeIt) {
    MoneyWorld world;
    GemBehavior& gem = MakeGem();
    // Waits until the gem is takeable; otherwise the start delay could be the reason why the
    // stranger gets nothing.
    world.Run(1.0);
    auto& stranger = platform::SceneObject::Create("Stranger").AddComponent<platform::BoxCollider>();
    gem.OnTriggerEnter(stranger);
    // Longer than the 1.7 s in which a taken gem is seen to finish, so a gem wrongly taken would
    // be gone and counted by now.
    world.Run(2.0);
    EXPECT_TRUE(gem.object().activeSelf());
    EXPECT_EQ(UpgradeManager::GetTotalDiamond(), 0);
}
