// The carry points of renovation items: each pickup goes to the front or the back point, one
// item higher, and the point used last is where RemoveItems puts an item back.
#include <gtest/gtest.h>

#include "MoneyWorld.h"
#include "platform/core/Transform.h"

TEST(CarryPoints, ItemsStackOnTheFrontOrTheBackPointOneHeightAtATime) {
    moneytest::MoneyWorld world;
    CharacterController& c = *world.character;
    c.collectPointFront = world.characterObject->AddChild("Front");
    c.collectPointBack = world.characterObject->AddChild("Back");
    auto& tile = platform::SceneObject::Create("Tile");
    auto& dirt = platform::SceneObject::Create("Dirt");
    auto& returned = platform::SceneObject::Create("Returned");

    c.CollectItems(tile, 0.2f, false);
    EXPECT_EQ(tile.transform().parent(), &c.collectPointFront->transform());
    c.CollectItemsOnBack(dirt, 0.5f, true);
    EXPECT_EQ(dirt.transform().parent(), &c.collectPointBack->transform());
    EXPECT_EQ(c.collectPoint.get(), c.collectPointBack.get());
    EXPECT_FLOAT_EQ(c.itemNumber, 0.7f);
    EXPECT_FLOAT_EQ(c.lastHeight, 0.5f);
    EXPECT_EQ(c.junkCapacity, 2);

    c.RemoveItems(returned, 0.3f);
    EXPECT_EQ(returned.transform().parent(), &c.collectPointBack->transform());
    EXPECT_FLOAT_EQ(c.itemNumber, 1.0f);
    EXPECT_EQ(c.junkCapacity, 2) << "putting back is not a pickup";
}
