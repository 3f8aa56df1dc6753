// A room's floor is finished when the character leaves it with exactly every slot laid; a room
// left short, or counted past its slots, keeps its loose pieces.
#include <gtest/gtest.h>

#include "FloorWorld.h"

using floortest::FloorWorld;

TEST(FloorCounter, LeavingTheRoomFinishesItsFloorOnlyWhenEverySlotIsLaid) {
    const struct {
        int laid;
        bool finished;
    } cases[] = {{0, false}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laid);
        FloorWorld world;
        auto& room = platform::SceneObject::Create("Room");
        room.transform().SetPosition({8, 0, 0});
        room.AddComponent<platform::BoxCollider>({.size = {4, 3, 4}, .isTrigger = true});
        auto& counter = room.AddComponent<FloorCounter>();
        counter.floorCount = 3;
        auto& loose = room.AddChild("Slots");
        auto& finished = room.AddChild("FinishedFloor");
        finished.SetActive(false);
        counter.floorParent = loose;
        counter.floorToOpen = finished;
        for (int i = 0; i < c.laid; ++i)
            counter.CountFloor();

        world.StandAt({8, 0, 0});
        world.Run(0.1);
        EXPECT_FALSE(finished.activeSelf()) << "never while the character is inside";
        world.StandAt({0, 0, 0});
        world.Run(0.1);
        EXPECT_EQ(finished.activeSelf(), c.finished);
        EXPECT_EQ(loose.activeSelf(), !c.finished);
    }
}

TEST(FloorCounter, ARoomLeftShortFinishesWhenLeftAgainAfterItsLastSlot) {
    FloorWorld world;
    auto& room = platform::SceneObject::Create("Room");
    room.transform().SetPosition({8, 0, 0});
    room.AddComponent<platform::BoxCollider>({.size = {4, 3, 4}, .isTrigger = true});
    auto& counter = room.AddComponent<FloorCounter>();
    counter.floorCount = 2;
    auto& finished = room.AddChild("FinishedFloor");
    finished.SetActive(false);
    counter.floorToOpen = finished;

    const auto first = world.BuildSlot({7, 0.5f, 0});
    const auto last = world.BuildSlot({9.5f, 0.5f, 0});
    first.spectations->floorCounter = counter;
    last.spectations->floorCounter = counter;
    world.Carry(2);
    world.StandAt({7, 0, 0});
    world.Run(0.1);
    world.StandAt({0, 0, 0});
    world.Run(0.1);
    EXPECT_FALSE(finished.activeSelf());
    world.StandAt({9.5f, 0, 0});
    world.Run(0.1);
    world.StandAt({0, 0, 0});
    world.Run(0.1);
    EXPECT_TRUE(finished.activeSelf());
}
