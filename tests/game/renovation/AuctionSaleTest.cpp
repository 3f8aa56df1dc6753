// The sale point and the bidders, met by the character as content builds it.

#include <glm/geometric.hpp>

#include "_Behavioral/AuctionSale.h"
#include "_Behavioral/NPCCharacter.h"
#include "content/renovation/AuctionBidder.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

constexpr Vector3 kSalePoint{10, 0, 10};

// The panel and the zone exist before the world begins, and the character is brought to the sale
// by moving it outright, not by walking.
struct SaleWorld {
    SaleWorld() {
        auto& point = SceneObject::Create("SalePoint");
        point.transform().SetPosition(kSalePoint);
        // The zone reaches 0.8 to each side of the point and from the floor up to 2.
        point.AddComponent<platform::BoxCollider>(
            {.center = {0, 1, 0}, .size = {1.6f, 2, 1.6f}, .isTrigger = true});
        panel = &SceneObject::Create("OfferUi");
        // Starts folded to nothing, so a scale of 1.4 can only come from the visit.
        panel->transform().SetLocalScale(platform::Math::Zero);
        point.AddComponent<AuctionSale>().offerUi = *panel;
        world.Begin();
        // By the sale the mower is long put away: the character's own box meets the zones.
        world.character->FinishGrassQuest();
        // Past the first level's game start, which opens the input.
        world.Run(0.5);
    }
    // Half a second covers both the contact and the growth of the panel to its full size.
    void StepOn() {
        world.character->transform().SetPosition(kSalePoint);
        world.Run(0.5);
    }
    void StepOff() {
        // Six units away is well beyond the zone's 0.8, so the next StepOn is a new entry.
        world.character->transform().SetPosition(kSalePoint + Vector3{6, 0, 0});
        world.Run(0.2);
    }

    CharacterWorld world;
    SceneObject* panel = nullptr;
};

TEST(AuctionSale, SteppingOnTakesTheInputAndOpensThePanelEachTime) {
    SaleWorld sale;
    for (int visit = 0; visit < 2; ++visit) {
        sale.StepOn();
        EXPECT_FALSE(sale.world.character->inputOpen) << visit;
        EXPECT_NEAR(sale.panel->transform().localScale().x, 1.4f, 1e-4f) << visit;
        sale.StepOff();
        // Input and panel are put back by hand; otherwise the second visit would pass on what the
        // first one left behind.
        sale.world.character->OpenInput();
        sale.panel->transform().SetLocalScale(platform::Math::Zero);
    }
}

TEST(NPCCharacter, WalksToItsSpotInOneAndAHalfToTwoPointSevenSecondsThenStandsWithThePaddleUp) {
    CharacterWorld world;
    auto& spot = SceneObject::Create("Spot");
    spot.transform().SetPosition({4, 0, 9});
    spot.transform().SetRotation(platform::Math::Euler(0, 200, 0));
    auto& crowd = SceneObject::Create("Crowd");
    // The crowd sleeps through the world's start, so the walk is timed from the moment it is
    // switched on.
    crowd.SetActive(false);
    SceneObject& bidder = renovation::BuildBidder(crowd.transform(), 0, {4, 0, 1}, spot);
    world.Begin();
    crowd.SetActive(true);
    world.Run(0.1);
    auto* npc = bidder.GetComponent<NPCCharacter>();
    EXPECT_EQ(npc->animator->GetCurrentStateName(0), "Walk");
    EXPECT_GT(bidder.transform().forward().z, 0.99f) << "faces the way it walks";
    world.Run(1.35);
    // By now 0.1 + 1.35 = 1.45 s have gone, just short of the quickest walk; the next run brings
    // it to 2.75 s, just past the slowest.
    EXPECT_GT(glm::distance(bidder.transform().position(), spot.transform().position()), 0.1f);
    world.Run(1.3);
    EXPECT_LT(glm::distance(bidder.transform().position(), spot.transform().position()), 1e-3f);
    EXPECT_EQ(npc->animator->GetCurrentStateName(0), "Idle");
    // The spot is turned by 200 degrees while the walk goes straight along z, so the bidder must
    // turn on arrival to match it.
    EXPECT_LT(platform::Math::Angle(bidder.transform().rotation(), spot.transform().rotation()), 0.5f);
}

} // namespace
