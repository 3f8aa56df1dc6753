// The character lays a carried floor piece on a floor slot it walks into: one piece a slot,
// the hop onto the slot, the tile showing as the piece lands, the carry ending with the last.
#include <gtest/gtest.h>

#include "FloorWorld.h"
#include "platform/core/Log.h"

using floortest::FloorWorld;

// Checks the slot in three moments: as the piece leaves the arms, at the top of its hop, and after
// it has landed. The bookkeeping must be finished at the first of them, while the tile waits for
// the last.
TEST(FloorSlot, ThreePiecesCarriedIntoASlotPlaceOneAndTheOthersStayCarried) {
    FloorWorld world;
    world.Carry(3);
    world.stats->levelPassCounter = 0;
    // A goal of 12 stays well above the single piece laid here, so the count does not reach it
    // during the test.
    world.character->levelEndPercentageChecker = 12;
    // Of three children the last, index 2, is the top of the stack and the one that should go. Its
    // address is kept because it changes parent as soon as the slot takes it.
    platform::SceneObject* top = &world.character->collectPointFront->transform().GetChild(2).object();
    // Read before the slot exists, since the hop is measured from where the piece lay in the arms.
    const platform::Vector3 p = top->transform().position();

    // The slot is built around the standing character, a box from 0 to 1 in height, so the next
    // physics steps report the contact without any walking.
    const auto slot = world.BuildSlot({0, 0.5f, 0});
    world.Run(0.05);
    EXPECT_EQ(world.InArms(), 2);
    EXPECT_EQ(world.character->junkCapacity, 2);
    EXPECT_NEAR(world.character->itemNumber, 0.2f, 1e-5f);
    EXPECT_EQ(world.stats->levelPassCounter, 1) << "counted as the slot is entered";
    EXPECT_EQ(world.counter->currentFloorCount, 1);
    EXPECT_FALSE(slot.trigger->enabled()) << "a slot takes one piece";
    EXPECT_TRUE(world.character->isHolding);
    EXPECT_EQ(top->transform().parent(), &slot.object->transform());
    EXPECT_EQ(top->GetComponentInChildren<platform::MeshRenderer>()->sharedMaterial(), world.design)
        << "the piece takes the slot's design";

    // The hop: halfway over, 1.2 above where it left the arms.
    world.Run(0.2 - 0.05);
    // At 0.2 s the piece should be midway in x between its start and the slot, which puts the
    // whole hop at about 0.4 s. The next run ends at 0.6 s, safely after the landing.
    const platform::Vector3 q = slot.object->transform().position();
    EXPECT_NEAR(top->transform().position().y, p.y + 1.2f, 0.05f);
    EXPECT_NEAR(top->transform().position().x, (p.x + q.x) / 2, 0.05f);
    EXPECT_FALSE(slot.tile->enabled());

    world.Run(0.4);
    EXPECT_FALSE(top->activeSelf()) << "landed and gone";
    EXPECT_TRUE(slot.tile->enabled()) << "the slot shows its tile";
    EXPECT_EQ(world.InArms(), 2);
    EXPECT_EQ(world.stats->levelPassCounter, 1) << "still one piece: the others waited for their slots";
}

TEST(FloorSlot, TheLastPieceEndsTheCarryAndEmptyHandsLeaveASlotOpen) {
    FloorWorld world;
    world.Carry(1);
    const auto first = world.BuildSlot({0, 0.5f, 0});
    world.Run(0.05);
    EXPECT_FALSE(first.trigger->enabled());
    EXPECT_EQ(world.character->junkCapacity, 0);
    EXPECT_FALSE(world.character->isHolding);
    EXPECT_FALSE(world.character->anim->GetBool("isHolding")) << "the carrying animation is off";

    // This slot reaches from -0.3 to 0.7 along z, so the character at the origin already stands in
    // it, but with nothing left to lay.
    const auto second = world.BuildSlot({0, 0.5f, 0.2f});
    world.Run(0.05);
    EXPECT_TRUE(second.trigger->enabled()) << "nothing carried: the slot stays open";
    EXPECT_EQ(world.counter->currentFloorCount, 1);
}

TEST(FloorSlot, ACharacterStandingInASlotLaysThePieceItIsHandedThereOnce) {
    FloorWorld world;
    world.stats->levelPassCounter = 0;
    world.character->levelEndPercentageChecker = 12;
    // Two slots under the character, entered empty-handed.
    const auto first = world.BuildSlot({0, 0.5f, 0});
    const auto second = world.BuildSlot({0, 0.5f, 0.3f});
    // The contacts begin and pass while the arms are empty. Whatever is laid later must therefore
    // come from the character staying in a slot, not from entering it.
    world.Run(0.2);
    EXPECT_TRUE(first.trigger->enabled());
    EXPECT_TRUE(second.trigger->enabled());

    world.Carry(1);
    world.Run(0.1);
    EXPECT_EQ(world.counter->currentFloorCount, 1) << "one piece, laid once";
    EXPECT_EQ(world.stats->levelPassCounter, 1);
    // Exactly one trigger may be off. Which of the two overlapping slots wins is left open, so the
    // order of contacts can change without breaking the test.
    EXPECT_NE(first.trigger->enabled(), second.trigger->enabled()) << "one of the slots took it";
    EXPECT_EQ(world.character->junkCapacity, 0);

    world.Carry(1);
    world.Run(0.1);
    EXPECT_FALSE(first.trigger->enabled());
    EXPECT_FALSE(second.trigger->enabled());
    // A full second lets both hops land and leaves many further steps in which a piece counted
    // twice would show up.
    world.Run(1.0);
    EXPECT_EQ(world.counter->currentFloorCount, 2) << "the next piece went to the slot still open";
    EXPECT_EQ(world.stats->levelPassCounter, 2);
    EXPECT_TRUE(first.tile->enabled());
    EXPECT_TRUE(second.tile->enabled());
}

TEST(FloorSlot, ALaidPieceSettlesAtTheScaleOfItsLevel) {
    for (auto [themed, scale] : {std::pair{false, 0.9f}, {true, 350.0f}}) {
        SCOPED_TRACE(themed);
        FloorWorld world;
        world.character->isTarrowLevel = themed;
        world.Carry(2);
        // Child 1 is the top of the two pieces and so the one laid. The reference stays with the
        // piece after it has moved from the arms to the slot.
        platform::Transform& piece = world.character->collectPointFront->transform().GetChild(1);
        world.BuildSlot({0, 0.5f, 0});
        world.Run(0.45 + 0.05);
        // The tolerance grows with the scale: 0.00009 for 0.9 but 0.035 for 350, where a fixed
        // tiny one would be finer than a float can hold.
        EXPECT_NEAR(piece.localScale().x, scale, scale * 1e-4f);
        EXPECT_NEAR(piece.localScale().y, scale, scale * 1e-4f);
        EXPECT_NEAR(piece.localEulerAngles().y, 0, 1e-3f);
    }
}

TEST(FloorSlot, ASlotWithoutItsComponentIsNamedOnceAndStillTakesThePiece) {
    FloorWorld world;
    world.Carry(2);
    world.stats->levelPassCounter = 0;
    // Clearing here drops whatever building the world has logged, so the count below covers the
    // slot alone.
    platform::Log::Clear();
    const auto slot = world.BuildSlot({0, 0.5f, 0}, false);
    world.Run(0.05);
    // Stepping out and back in offers a second contact with the same slot; the warning must still
    // stand at one and no second piece may leave the arms.
    world.StandAt({0, 0, 3});
    world.Run(0.2);
    world.StandAt({0, 0, 0});
    world.Run(0.7);
    // An assertion rather than an expectation, because the lines below read the last log entry and
    // need one to exist.
    ASSERT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
    EXPECT_NE(platform::Log::Lines().back().text.find(slot.object->Path()), std::string::npos);
    EXPECT_NE(platform::Log::Lines().back().text.find("ObjectSpectations"), std::string::npos);
    EXPECT_EQ(world.stats->levelPassCounter, 1) << "the level can still be finished";
    EXPECT_EQ(world.InArms(), 1);
    EXPECT_TRUE(slot.tile->enabled());
}
