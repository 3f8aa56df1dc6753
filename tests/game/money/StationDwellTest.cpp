// The character's dwell in a station zone, through the physics step: entry after about a
// third of a second, the ring full a little before, the current call every step from entry
// on, the exit whenever the character leaves; one dwell however many of its colliders touch.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "platform/core/Log.h"
#include "platform/physics/SphereCollider.h"

using moneytest::CountingZone;
using moneytest::MoneyWorld;

TEST(StationDwell, EntryComesAfterAThirdOfASecondAndLeavingAlwaysExits) {
    const struct {
        double inside;
        int enters;
        float ring;
    } cases[] = {
        {0.1, 0, 0.375f}, // the ring sweeps round as the counter rises: 5 steps of 0.06 of 0.8
        {0.2, 0, 0.75f},  // walked straight through
        {0.3, 0, 1},      // the ring shows full before the entry
        {0.4, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inside);
        MoneyWorld world;
        CountingZone* zone = nullptr;
        const auto station = world.BuildStation({0, 0, 0}, zone);
        world.StandAt({0, 0, 0});
        world.Run(c.inside);
        EXPECT_EQ(zone->enters, c.enters);
        EXPECT_EQ(zone->currents > 0, c.enters > 0) << "the current call runs from the entry step on";
        EXPECT_FLOAT_EQ(station.ring->fillAmount(), c.ring);

        world.StepAway();
        world.Run(0.1);
        EXPECT_EQ(zone->exits, 1);
        EXPECT_EQ(zone->enters, c.enters) << "no late entry";
        EXPECT_FLOAT_EQ(station.ring->fillAmount(), 0);
        EXPECT_FLOAT_EQ(world.character->secCounter, 0);
        EXPECT_FALSE(world.character->isEntered);
    }
}

TEST(StationDwell, TheCurrentCallRunsEveryStepWhileTheCharacterStays) {
    MoneyWorld world;
    CountingZone* zone = nullptr;
    world.BuildStation({0, 0, 0}, zone);
    world.StandAt({0, 0, 0});
    world.Run(0.4);
    const int before = zone->currents;
    world.Run(0.5);
    EXPECT_EQ(zone->enters, 1);
    EXPECT_NEAR(zone->currents - before, 25, 1) << "0.5 s of 0.02 s steps";
}

TEST(StationDwell, FeetAndMowerInOneZoneDwellOnceAndLeaveTogether) {
    MoneyWorld world;
    auto& feet = world.characterObject->AddChild("Feet");
    feet.SetTag("Player");
    feet.AddComponent<platform::SphereCollider>({.radius = 0.45f});
    CountingZone* zone = nullptr;
    world.BuildStation({0, 0, 0}, zone);

    world.StandAt({0, 0, 0});
    world.Run(0.25);
    EXPECT_EQ(zone->enters, 0) << "two colliders must not dwell twice as fast";
    world.Run(0.15);
    EXPECT_EQ(zone->enters, 1);

    // The mower leaves the zone first; the feet are still in it.
    world.mowerBox->SetEnabled(false);
    world.mowerBox->object().transform().SetLocalPosition({0, 0, 3});
    world.mowerBox->SetEnabled(true);
    world.Run(0.2);
    EXPECT_EQ(zone->exits, 0);
    world.StepAway();
    world.Run(0.1);
    EXPECT_EQ(zone->exits, 1);
    EXPECT_EQ(zone->enters, 1);
}

TEST(StationDwell, AStationWithoutItsRingSaysSoOnceAndStillWorks) {
    MoneyWorld world;
    CountingZone* zone = nullptr;
    world.BuildStation({0, 0, 0}, zone, false);
    world.StandAt({0, 0, 0});
    world.Run(0.5);
    world.StepAway();
    world.Run(0.1);
    EXPECT_EQ(zone->enters, 1);
    EXPECT_EQ(zone->exits, 1);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 1);
}

TEST(StationDwell, StandingInTheBankDeliversOnce) {
    MoneyWorld world;
    CharacterUpgrade* bank = nullptr;
    world.BuildStation({0, 0, 0}, bank);
    bank->isBank = true;
    world.PickMany(3);
    world.Run(1.1);

    world.StandAt({0, 0, 0});
    world.Run(2.0);
    EXPECT_EQ(world.Coins(), 75);
    EXPECT_EQ(world.Pile(), 0);

    world.PickMany(1);
    world.Run(1.0);
    EXPECT_EQ(world.Coins(), 75) << "staying longer deposits nothing more";
    EXPECT_EQ(world.Pile(), 1);

    world.StepAway();
    world.Run(0.1);
    world.StandAt({0, 0, 0});
    world.Run(1.5);
    EXPECT_EQ(world.Coins(), 100) << "coming back in delivers again";
}
