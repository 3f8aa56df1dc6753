// The crate hands the character one floor piece every third physics step while its working
// collider stands in the crate's trigger, up to one more than its carrying capacity.
#include <gtest/gtest.h>

#include "FloorWorld.h"
#include "_Behavioral/FloorLoader.h"
#include "platform/core/Time.h"

using floortest::FloorWorld;

namespace {

struct Crate {
    platform::SceneObject* stack = nullptr;
    FloorLoader* loader = nullptr;
};

// A crate at `at` whose stack holds `pieces` pieces; far from the character until it comes.
Crate BuildCrate(const platform::Vector3& at, int pieces) {
    Crate crate;
    crate.stack = &platform::SceneObject::Create("Tiles");
    crate.stack->transform().SetPosition(at);
    crate.stack->AddComponent<platform::BoxCollider>({.size = {2, 2, 2}, .isTrigger = true});
    crate.loader = &crate.stack->AddComponent<FloorLoader>();
    crate.loader->rotate = {0, 90, 0};
    for (int i = 0; i < pieces; ++i) {
        auto& piece = crate.stack->AddChild("Tile_" + std::to_string(i));
        piece.transform().SetLocalScale(platform::Vector3(2));
    }
    return crate;
}

// Runs frames until the character holds `count` pieces; the physics time then.
float TimeWhenHolding(FloorWorld& world, int count) {
    for (int frame = 0; frame < 600 && world.InArms() < count; ++frame)
        world.engine.Frame();
    return platform::Time::fixedTime;
}

} // namespace

TEST(FloorLoader, APieceGoesOutEveryThirdStepAndStopsOneAboveTheCapacity) {
    FloorWorld world;
    const Crate crate = BuildCrate({5, 0, 0}, 14);
    world.StandAt({5, 0, 0});
    const float first = TimeWhenHolding(world, 1);
    EXPECT_TRUE(world.character->isHolding) << "the first piece starts the carry";
    const float fourth = TimeWhenHolding(world, 4);
    // Two steps gather exactly 0.04 s, which is not above it: one piece every third step.
    EXPECT_NEAR(fourth - first, 9 * platform::Time::fixedDeltaTime, 1e-4f);

    // Handed out in order, first child first, each laid one height above the last.
    world.Run(0.4);
    const platform::Transform& arms = world.character->collectPointFront->transform();
    EXPECT_EQ(arms.GetChild(0).object().name(), "Tile_0");
    EXPECT_NEAR(arms.GetChild(1).localPosition().y, 0.1f, 1e-4f);
    EXPECT_NEAR(arms.GetChild(1).localEulerAngles().y, 90, 0.01f);
    EXPECT_NEAR(arms.GetChild(0).localScale().x, 1.8f, 1e-4f) << "0.9 of its own scale";

    world.Run(2.0);
    EXPECT_EQ(world.character->junkCapacity, 11) << "capacity 10 takes an eleventh";
    EXPECT_EQ(crate.stack->transform().childCount(), 3);
    EXPECT_NEAR(world.character->itemNumber, 1.1f, 1e-4f);
}

TEST(FloorLoader, OnlyTheWorkingColliderTakesPieces) {
    FloorWorld world;
    world.ownBox->SetEnabled(false); // the feet alone, tagged "Player"
    const Crate crate = BuildCrate({5, 0, 0}, 4);
    world.StandAt({5, 0, 0});
    world.Run(0.5);
    EXPECT_EQ(world.InArms(), 0);
    EXPECT_EQ(crate.stack->transform().childCount(), 4);
}
