// A room's floor is finished when the character leaves it with exactly every slot laid; a room
// left short, or counted past its slots, keeps its loose pieces.
#include <gtest/gtest.h>

#include "FloorWorld.h"

using floortest::FloorWorld;

namespace {

// A room of `slots` slots around (8, 0, 0), with its loose pieces and its finished floor.
struct Room {
    explicit Room(int slots) {
        auto& room = platform::SceneObject::Create("Room");
        room.transform().SetPosition({8, 0, 0});
        room.AddComponent<platform::BoxCollider>({.size = {4, 3, 4}, .isTrigger = true});
        counter = &room.AddComponent<FloorCounter>();
        counter->floorCount = slots;
        loose = &room.AddChild("Slots");
        finished = &room.AddChild("FinishedFloor");
        finished->SetActive(false);
        counter->floorParent = *loose;
        counter->floorToOpen = *finished;
    }
    FloorCounter* counter = nullptr;
    platform::SceneObject* loose = nullptr;
    platform::SceneObject* finished = nullptr;
};

} // namespace

TEST(FloorCounter, LeavingTheRoomFinishesItsFloorOnlyWhenEverySlotIsLaid) {
    const struct {
        int laid;
        bool finished;
    } cases[] = {{0, false}, {2, false}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.laid);
        FloorWorld world;
        const Room room(3);
        for (int i = 0; i < c.laid; ++i)
            room.counter->CountFloor();

        world.StandAt({8, 0, 0});
        world.Run(0.1);
        EXPECT_FALSE(room.finished->activeSelf()) << "never while the character is inside";
        world.StandAt({0, 0, 0});
        world.Run(0.1);
        EXPECT_EQ(room.finished->activeSelf(), c.finished);
        EXPECT_EQ(room.loose->activeSelf(), !c.finished);
    }
}

TEST(FloorCounter, ARoomLeftShortFinishesWhenLeftAgainAfterItsLastSlot) {
    FloorWorld world;
    const Room room(2);
    const auto first = world.BuildSlot({7, 0.5f, 0});
    const auto last = world.BuildSlot({9.5f, 0.5f, 0});
    first.spectations->floorCounter = room.counter;
    last.spectations->floorCounter = room.counter;
    world.Carry(2);
    world.StandAt({7, 0, 0});
    world.Run(0.1);
    world.StandAt({0, 0, 0});
    world.Run(0.1);
    EXPECT_FALSE(room.finished->activeSelf());
    world.StandAt({9.5f, 0, 0});
    world.Run(0.1);
    world.StandAt({0, 0, 0});
    world.Run(0.1);
    EXPECT_TRUE(room.finished->activeSelf());
}
