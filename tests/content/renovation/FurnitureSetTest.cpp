// The furniture of every house level: one box on the pallet for every slot, a goal equal to
// both, and each piece inside its room, clear of the others, of the room's middle and of the
// way in from the door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "content/renovation/FurnitureSet.h"
#include "platform/core/Template.h"
#include "tests/content/GardenSceneFixture.h"
#include "tests/support/SceneFixture.h"

using gardentest::Footprint;
using gardentest::FootprintOf;
using platform::Vector3;

namespace {

class FurnitureSetTest : public testsupport::SceneFixture {
protected:
    struct Level {
        const renovation::HousePlan* plan = nullptr;
        platform::SceneObject* root = nullptr;
        // Null when the level has no furniture quest at position 4; the tests check it before use.
        FurnitureQuest* quest = nullptr;
    };

    /// Every house level, built at the origin, with the quest at the furniture's position.
    std::vector<Level> BuildLevels() {
        std::vector<Level> levels;
        const auto plans = renovation::HousePlans();
        const auto items = HouseLevelItems();
        EXPECT_EQ(items.size(), plans.size());
        // The size check above records a failure but doesn't stop, so the loop is bounded by both
        // lists.
        for (std::size_t i = 0; i < items.size() && i < plans.size(); ++i) {
            auto& root = platform::Instantiate(*items[i].levelObject.front());
            const auto& quests = root.GetComponent<LevelQuests>()->quests;
            // A short quest list or another quest type at position 4 gives null instead of a
            // crash, so the test can report the level by name.
            levels.push_back({&plans[i], &root,
                              quests.size() > 4 ? dynamic_cast<FurnitureQuest*>(quests[4].get()) : nullptr});
        }
        return levels;
    }

    static std::vector<platform::BoxCollider*> Slots(const FurnitureQuest& quest) {
        std::vector<platform::BoxCollider*> slots;
        // The slots' parent starts inactive, so inactive objects have to be included or the list
        // would come back empty. The tag then keeps out other box colliders below the same parent.
        for (auto* box : quest.furnitures->GetComponentsInChildren<platform::BoxCollider>(true)) {
            if (box->object().CompareTag("Furniture")) slots.push_back(box);
        }
        return slots;
    }
};

} // namespace

// Compares three separately built things with the plan's piece count: the quest's goal, the boxes
// on the pallet and the slots in the rooms. One box too few would leave a slot empty and the goal
// out of reach. A failed ASSERT ends the test, so later levels aren't looked at.
TEST_F(FurnitureSetTest, EveryLevelsGoalIsItsBoxesAndItsSlots) {
    for (const Level& level : BuildLevels()) {
        const std::string name = std::string(level.plan->name) + " furniture quest";
        ASSERT_NE(level.quest, nullptr) << level.plan->name << ": position 4 is the furniture quest";
        const FurnitureQuest& quest = *level.quest;
        // The goal is kept as a float, so the plan's whole number is converted; small counts
        // compare exactly.
        EXPECT_EQ(quest.furniturenumber, static_cast<float>(level.plan->furniturePieces)) << name;
        ASSERT_TRUE(quest.furnitureParent && quest.furnitureLoader && quest.furnitures &&
                    quest.onboardingPoint)
            << name;
        EXPECT_EQ(quest.furnitureParent->transform().childCount(), level.plan->furniturePieces)
            << name << ": boxes on the pallet";
        EXPECT_NE(quest.furnitureParent->GetComponent<FloorLoader>(), nullptr) << name;
        const auto slots = Slots(quest);
        EXPECT_EQ(static_cast<int>(slots.size()), level.plan->furniturePieces) << name << ": slots";
        for (const platform::BoxCollider* slot : slots) {
            const platform::SceneObject& s = slot->object();
            // A trigger notices the character without blocking the way, and it must be enabled to
            // notice at all.
            EXPECT_TRUE(slot->isTrigger() && slot->enabled()) << s.Path();
            EXPECT_NE(s.GetComponent<FurnitureOpener>(), nullptr) << s.Path();
            // Checked with ASSERT because the next line reads child 0, the piece itself.
            ASSERT_GE(s.transform().childCount(), 2) << s.Path() << ": the piece and its marker";
            EXPECT_EQ(s.transform().GetChild(0).localScale(), (Vector3{0, 0, 0}))
                << s.Path() << " starts folded";
        }
        // activeSelf reads the object's own flag, so an inactive parent can't make this pass.
        EXPECT_FALSE(quest.furnitureLoader->activeSelf()) << name << ": the pallet waits for the quest";
        EXPECT_FALSE(quest.furnitures->activeSelf()) << name << ": so do the slots";
    }
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(FurnitureSetTest, PiecesStandInTheirRoomsAndLeaveTheWayFree) {
    constexpr float kWall = 0.25f;    // what the house's walls take off a room's edge
    constexpr float kBackWall = 0.5f; // and the back walls the wall quest grows
    for (const Level& level : BuildLevels()) {
        ASSERT_NE(level.quest, nullptr) << level.plan->name;
        const auto slots = Slots(*level.quest);
        // Started anew for each level: the houses all stand at the origin, so pieces of different
        // houses would seem to overlap.
        std::vector<Footprint> placed;
        for (const platform::BoxCollider* slot : slots) {
            const Footprint f = FootprintOf(*slot);
            const std::string where = slot->object().Path();
            int rooms = 0;
            for (const renovation::Room& room : level.plan->rooms) {
                // The back is the side of greater z and loses more. A room 6 wide and 4 deep
                // centred on x 2, z 10 leaves x from -0.75 to 4.75 and z from 8.25 to 11.5.
                const Footprint inside{
                    room.centre.x - room.width / 2 + kWall, room.centre.x + room.width / 2 - kWall,
                    room.centre.z - room.depth / 2 + kWall, room.centre.z + room.depth / 2 - kBackWall};
                if (f.minX >= inside.minX && f.maxX <= inside.maxX && f.minZ >= inside.minZ &&
                    f.maxZ <= inside.maxZ)
                    ++rooms;
                // Tested against every room, not only the one the piece belongs to.
                EXPECT_FALSE(f.Contains(room.centre)) << where << " stands in the middle of " << room.name;
            }
            // Zero means the piece touches a wall strip or stands outside; two would mean that
            // rooms overlap.
            EXPECT_EQ(rooms, 1) << where << " stands inside one room, clear of its walls";
            // The front wall lies at the centre's z less half the depth, and this point is 1
            // further in. With centre z 30 and depth 8 it is z 27, and the strip kept free runs
            // from 26 to 27.5, 1.6 wide around the door.
            const Vector3 doorway{level.plan->doorX, 0, level.plan->centre.z - level.plan->depth / 2 + 1};
            // The gap must be above zero, so merely touching the strip fails too.
            EXPECT_GT(f.GapTo({doorway.x - 0.8f, doorway.x + 0.8f, doorway.z - 1, doorway.z + 0.5f}), 0)
                << where << " blocks the way in";
            // Only earlier pieces are in the list, so each pair is compared once: four pieces make
            // six comparisons.
            for (const Footprint& other : placed)
                EXPECT_GT(f.GapTo(other), 0) << where << " overlaps another piece";
            placed.push_back(f);
        }
    }
}

// The builder is called directly with a plan that no level uses. It must still return a furniture
// quest, with a goal of zero and an empty pallet, and report the gap once in the log instead of
// failing.
TEST_F(FurnitureSetTest, AHouseWithoutAFurnitureLayoutIsNamedAndItsQuestAsksForNothing) {
    const renovation::HousePlan shed{.name = "Shed", .furnitureCaption = "Furnish the shed"};
    auto& root = scene.CreateObject("Shed");
    renovation::HouseBuild build{.levelRoot = root, .plan = shed, .shell = {}};
    // Casting to a reference throws if the builder returns another quest type, which fails the
    // test here.
    auto& quest =
        dynamic_cast<FurnitureQuest&>(renovation::BuildFurnitureQuest(build, root.AddChild("Quest4")));
    EXPECT_EQ(quest.furniturenumber, 0);
    EXPECT_EQ(quest.furnitureParent->transform().childCount(), 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
    // The first Shed is the level's object and the second the plan's name; the message must carry
    // both.
    EXPECT_NE(platform::Log::Lines().back().text.find("Shed: the house Shed has no furniture layout"),
              std::string::npos)
        << platform::Log::Lines().back().text;
}
