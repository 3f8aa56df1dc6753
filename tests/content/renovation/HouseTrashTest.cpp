// Each house level as content builds it: a house the character cannot enter until the trash
// quest opens it and then walks into through the door but never through a wall, rooms with
// their triggers, and a trash goal equal to the junk the level holds.
#include <gtest/gtest.h>

#include <string>

#include "_Behavioral/DestructableObject.h"
#include "_Behavioral/DoorStopper.h"
#include "_Behavioral/FloorDirts.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/Quests/TrashQuest.h"
#include "_Behavioral/RoofHider.h"
#include "_Behavioral/RoomWallTransparent.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Bounds.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Text.h"
#include "tests/support/CharacterWorld.h"

using charactertest::CharacterWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Where the level object stands in the game.
constexpr Vector3 kLevelAt{0, -0.3f, 0};

struct HouseWorld : CharacterWorld {
    explicit HouseWorld(std::size_t item = 0) {
        // The walls are primitives with colliders, as the game's standard modules make them.
        platform::Primitives::SetColliderMaker(
            [](SceneObject& o, platform::PrimitiveType type, const platform::Bounds& bounds) {
                if (type == platform::PrimitiveType::Cube)
                    o.AddComponent<platform::BoxCollider>({.center = bounds.center, .size = bounds.size()});
            });
        Begin();
        level = &platform::Instantiate(*HouseLevelItems()[item].levelObject[0], kLevelAt,
                                       platform::Quaternion{1, 0, 0, 0}, nullptr);
        trash = level->GetComponentInChildren<TrashQuest>(true);
    }

    /// Stands the character at (x, z) and walks it along `stick` for `seconds`.
    Vector3 Walk(float x, float z, platform::Vector2 stick, double seconds) {
        characterObject->transform().SetPosition({x, 0, z});
        Press();
        Drag(stick);
        Run(seconds);
        const Vector3 at = characterObject->transform().position();
        Release();
        return at;
    }

    SceneObject* level = nullptr;
    TrashQuest* trash = nullptr;
};

} // namespace

TEST(HouseLevelContent, EveryTrashGoalIsTheJunkTheLevelHolds) {
    const auto plans = renovation::HousePlans();
    const auto items = HouseLevelItems();
    ASSERT_EQ(items.size(), plans.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        HouseWorld world(i);
        const std::string level(plans[i].name);
        ASSERT_NE(world.trash, nullptr) << level << " has no trash quest";
        const auto& quests = world.level->GetComponent<LevelQuests>()->quests;
        ASSERT_GE(quests.size(), 2u);
        EXPECT_EQ(quests[1].get(), world.trash) << level << ": the trash quest plays second";
        ASSERT_NE(world.trash->trashObject.get(), nullptr) << level;
        const auto pieces = world.trash->trashObject->GetComponentsInChildren<FloorDirts>(true);
        EXPECT_EQ(world.trash->trashNumber, static_cast<int>(pieces.size()))
            << level << ": the trash quest's goal is " << world.trash->trashNumber << " but the level holds "
            << pieces.size() << " pieces of trash";
        EXPECT_EQ(world.trash->trashNumber, plans[i].trashPieces) << level;
        EXPECT_EQ(HouseLevelItems()[i].trashCounter, static_cast<float>(plans[i].trashPieces)) << level;

        // Each breakable falls into pieces that are trash themselves; the dumpster takes them.
        const auto breakables = world.trash->trashObject->GetComponentsInChildren<DestructableObject>(true);
        EXPECT_FALSE(breakables.empty()) << level << " has nothing to smash";
        for (const DestructableObject* junk : breakables) {
            EXPECT_TRUE(junk->object().CompareTag("Destructable")) << junk->object().Path();
            ASSERT_GE(junk->transform().childCount(), 4) << junk->object().Path();
            const SceneObject& broken = junk->transform().GetChild(1).object();
            EXPECT_FALSE(broken.activeSelf()) << junk->object().Path();
            for (int p = 0; p < broken.transform().childCount(); ++p) {
                const SceneObject& piece = broken.transform().GetChild(p).object();
                EXPECT_NE(piece.GetComponent<platform::Rigidbody>(), nullptr) << piece.Path();
                EXPECT_NE(piece.GetComponent<FloorDirts>(), nullptr) << piece.Path();
            }
        }
        const platform::Transform* dumpster = world.trash->trashObject->transform().Find("Dumpster");
        ASSERT_NE(dumpster, nullptr) << level;
        EXPECT_TRUE(dumpster->object().CompareTag("TrashRemover"));
        EXPECT_GE(dumpster->childCount(), 1) << "its drop point";
        EXPECT_FALSE(world.trash->trashObject->activeSelf()) << level << ": the junk waits for its quest";
    }
}

TEST(HouseLevelContent, EveryHouseHasItsRoomsDoorAndBlocker) {
    const auto plans = renovation::HousePlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        HouseWorld world(i);
        const std::string level(plans[i].name);
        const auto rooms = world.level->GetComponentsInChildren<RoomWallTransparent>(true);
        ASSERT_EQ(rooms.size(), plans[i].rooms.size()) << level;
        for (std::size_t r = 0; r < rooms.size(); ++r) {
            EXPECT_EQ(rooms[r]->object().name(), plans[i].rooms[r].name) << level;
            const auto* trigger = rooms[r]->GetComponent<platform::BoxCollider>();
            ASSERT_NE(trigger, nullptr) << level;
            EXPECT_TRUE(trigger->isTrigger());
            EXPECT_FALSE(rooms[r]->objectsToTransparent.empty()) << level << ": nothing to see through";
            EXPECT_NE(rooms[r]->transparentMat, nullptr);
        }
        EXPECT_NE(world.level->GetComponentInChildren<RoofHider>(true)->roof.get(), nullptr) << level;
        ASSERT_NE(world.trash->houseCollider.get(), nullptr) << level;
        EXPECT_TRUE(world.trash->houseCollider->object().activeInHierarchy());
        EXPECT_FALSE(world.trash->houseCollider->isTrigger());
        ASSERT_NE(world.trash->doorCollider.get(), nullptr) << level;
        EXPECT_FALSE(world.trash->doorCollider->enabled()) << level << ": the blocker keeps the house shut";
        const SceneObject& door = world.trash->doorCollider->object();
        EXPECT_NE(door.GetComponent<platform::HingeJoint>(), nullptr) << level;
        EXPECT_NE(door.GetComponent<DoorStopper>(), nullptr) << level;
    }
}

TEST(TrashQuestRun, StartingOpensTheHouseAndHandsOutTheHammerAndEndingPutsItAway) {
    HouseWorld world;
    platform::Preferences::SetInt("Trash", 0);
    world.trash->StartQuest();
    EXPECT_FALSE(world.trash->houseCollider->object().activeSelf()) << "the blocker goes";
    EXPECT_TRUE(world.trash->doorCollider->enabled()) << "the door is solid, to be pushed open";
    EXPECT_TRUE(world.trash->trashObject->activeSelf());
    EXPECT_EQ(world.character->levelEndPercentageChecker, 8);
    EXPECT_TRUE(world.character->isTrashQuest);
    EXPECT_TRUE(world.character->sledgeHammer->activeSelf());
    EXPECT_FALSE(world.character->lawnMover->activeSelf());
    EXPECT_EQ(platform::Preferences::GetInt("Trash", 0), 1) << "the first-time flag";
    EXPECT_EQ(world.hud->questText->text(), "Carry out the trash");

    world.stats->levelPassCounter = 8;
    world.trash->EndQuest();
    EXPECT_EQ(world.stats->levelPassCounter, 0);
    EXPECT_FALSE(world.character->sledgeHammer->activeSelf());
    EXPECT_FALSE(world.trash->trashObject->activeSelf());
}

TEST(TrashQuestRun, TheCharacterWalksInThroughTheDoorOnlyOnceTheQuestOpensTheHouse) {
    const auto plans = renovation::HousePlans();
    for (std::size_t i = 0; i < plans.size(); ++i) {
        HouseWorld world(i);
        const std::string level(plans[i].name);
        // From the porch straight north at the door (front wall at z 30).
        const Vector3 shut = world.Walk(plans[i].doorX, 28, {0, 1}, 2);
        EXPECT_LT(shut.z, 29.8f) << level << ": the closed house keeps the character out";
        EXPECT_GT(shut.z, 28.5f) << level << ": it did walk north";

        world.trash->StartQuest();
        world.Run(0.1);
        const Vector3 in = world.Walk(plans[i].doorX + 0.4f, 28, {0, 1}, 1.5);
        EXPECT_GT(in.z, 31) << level << ": through the door into the house";
    }
}

TEST(TrashQuestRun, InsideTheWallsHold) {
    HouseWorld world;
    world.trash->StartQuest();
    world.Run(0.1);
    // The cottage: back wall at z 36.5, west wall at x -14, front wall at z 30.
    const struct {
        float x, z;
        platform::Vector2 stick;
    } walks[] = {{-5, 33, {0, 1}}, {-10, 34, {-1, 0}}, {-11, 33, {0, -1}}, {-3.5f, 33, {1, 0}}};
    for (const auto& w : walks) {
        const Vector3 at = world.Walk(w.x, w.z, w.stick, 2);
        EXPECT_TRUE(at.x > -13.8f + 0.4f && at.x < -2.2f - 0.4f && at.z > 30.2f && at.z < 36.3f)
            << "walking from (" << w.x << ", " << w.z << ") ended outside the rooms at (" << at.x << ", "
            << at.z << ")";
    }
}
