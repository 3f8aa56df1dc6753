// The end of the lawn: the bales nobody fetched fly to the money counter and are paid as the
// bank would pay them, one after another; the pile on the character's back is left for the bank.
#include <gtest/gtest.h>

#include "_Behavioral/MoneyUi.h"
#include "_Behavioral/Quests/GrassQuest.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "tests/game/money/MoneyWorld.h"

using moneytest::MoneyWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

struct LawnWorld : MoneyWorld {
    LawnWorld() : quest(SceneObject::Create("Quest").AddComponent<GrassQuest>()) {
        quest.grassNumber = 48;
        quest.StartQuest();
    }

    /// Bales of each kind lying on the lawn, spread out away from the character.
    std::vector<StackManager*> Lying(int count, const std::string& tag, int coinValue) {
        std::vector<StackManager*> made = Bundles(count, tag, coinValue);
        for (std::size_t i = 0; i < made.size(); ++i)
            made[i]->transform().SetPosition({static_cast<float>(i), 0.3f, 10});
        return made;
    }

    [[nodiscard]] static int OnLawn() {
        int n = 0;
        for (StackManager* bale : platform::FindObjectsOfType<StackManager>())
            n += bale->enabled() && !bale->character;
        return n;
    }

    GrassQuest& quest;
};

} // namespace

TEST(GrassQuestEnd, LyingBalesArePaidOnceAsTheBankWouldAndTheCarriedPileIsLeft) {
    LawnWorld world;
    world.stats->greenDollarMultiplier = 0.5f; // 4 green bales: 0.5 × 4 × 2 = 4
    world.stats->goldMultiplier = 0.25f;       // 2 gold: 0.25 × 2 × 4 = 2
    const auto carried = world.PickMany(3, "GreenDollar", 25);
    world.Lying(4, "GreenDollar", 25);
    world.Lying(2, "Gold", 50);
    world.Run(1.1);
    ASSERT_EQ(world.Coins(), 0);

    world.quest.EndQuest();
    EXPECT_EQ(world.Coins(), 6) << "the bank's kind bonus, at once; the bales are still flying";
    EXPECT_EQ(LawnWorld::OnLawn(), 0) << "none can be picked up once it flies";
    world.Run(2);
    EXPECT_EQ(world.Coins(), 6 + 4 * 25 + 2 * 50);
    for (StackManager* bale : platform::FindObjectsOfType<StackManager>())
        EXPECT_TRUE(bale->character) << "only the carried bales are left on show";

    ASSERT_EQ(world.Pile(), 3);
    for (StackManager* bale : carried) {
        EXPECT_TRUE(bale->object().activeInHierarchy());
        EXPECT_EQ(bale->transform().parent(), &world.character->stackPoint->transform());
    }
    EXPECT_EQ(world.stats->dollarAmount, 3) << "the carried bales' kinds wait for the bank's bonus";

    EXPECT_EQ(world.quest.CashInLyingBales(), 0) << "a second look finds nothing to pay";
    world.Run(1);
    EXPECT_EQ(world.Coins(), 206);
}

TEST(GrassQuestEnd, BalesAFullCharacterWalkedOverAreCashedInToo) {
    LawnWorld world;
    world.PickMany(11, "GreenDollar", 10); // capacity 10 takes the eleventh, then no more
    const std::vector<StackManager*> left = world.Lying(2, "Gold", 50);
    world.Run(1.1);
    for (StackManager* bale : left)
        world.Pick(*bale);
    ASSERT_EQ(world.Pile(), 11);
    for (const StackManager* bale : left)
        EXPECT_FALSE(bale->character) << "left lying, not carried";

    world.quest.EndQuest();
    world.Run(2);
    EXPECT_EQ(world.Coins(), 2 * 50);
    EXPECT_EQ(world.Pile(), 11) << "the pile waits for the bank";
}

TEST(GrassQuestEnd, BalesArriveOneAfterAnotherAndEachIsPaidAsItArrives) {
    LawnWorld world;
    world.Lying(5, "GreenDollar", 10);
    world.quest.EndQuest();
    world.Run(0.62);
    const int first = world.Coins();
    EXPECT_GE(first, 10);
    EXPECT_LT(first, 50) << "the later bales are still on their way";
    world.Run(0.4);
    EXPECT_EQ(world.Coins(), 50);
}

TEST(GrassQuestEnd, ABaleStillAppearingIsCashedInAndNeverBecomesPickable) {
    LawnWorld world;
    auto& fresh = SceneObject::Create("GreenDollar");
    fresh.SetTag("GreenDollar");
    auto& box = fresh.AddComponent<platform::BoxCollider>({.isTrigger = true, .enabled = false});
    auto& bale = fresh.AddComponent<StackManager>();
    bale.coinValue = 25;
    fresh.transform().SetLocalScale({0, 0, 0});
    world.Run(0.05); // made this frame: its collider comes on only at 0.2 s

    world.quest.EndQuest();
    world.Run(0.3);
    EXPECT_FALSE(box.enabled());
    EXPECT_FALSE(bale.isTriggered);
    world.Pick(bale);
    EXPECT_EQ(world.Pile(), 0) << "a flying bale cannot join the pile";
    world.Run(0.5);
    EXPECT_EQ(world.Coins(), 25) << "paid once, by its flight";
}

TEST(GrassQuestEnd, ABaleEndsItsFlightUnderTheMoneyCounter) {
    LawnWorld world;
    auto& eye = SceneObject::Create("Camera");
    eye.SetTag("MainCamera");
    auto& camera = eye.AddComponent<platform::Camera>();
    eye.transform().SetPosition({0, 12, -8});
    eye.transform().SetRotation(platform::Math::Euler(50, 0, 0));
    const StackManager& bale = *world.Lying(1, "Gold", 50)[0];
    const MoneyUi* counter = platform::FindObjectOfType<MoneyUi>();
    ASSERT_NE(counter, nullptr) << "the HUD has its money counter";

    world.quest.EndQuest();
    world.Run(0.58);
    const Vector3 onScreen = camera.WorldToScreenPoint(bale.transform().position());
    const Vector3 at = counter->transform().position();
    const platform::Vector2 target = platform::Canvas::Of(counter->object())->CanvasToScreen({at.x, at.y});
    EXPECT_NEAR(onScreen.x, target.x, 4);
    EXPECT_NEAR(onScreen.y, target.y, 4);
    EXPECT_GT(onScreen.z, 0) << "in front of the camera";
}
