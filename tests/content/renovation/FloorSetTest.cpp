// The floor set of every house level, in the game scene: slots, pieces and goal agree; each
// room counts its own slots; and the floor quest plays through: tiles from the crate, the wheel
// from the pad, the design on the room's slots, finished floors, the next quest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FloorChooser.h"
#include "_Behavioral/FloorCounter.h"
#include "_Behavioral/FloorLoader.h"
#include "_Behavioral/FortuneChooser.h"
#include "_Behavioral/FortuneWheelDataHolder.h"
#include "_Behavioral/FortuneWheelMesh.h"
#include "_Behavioral/LevelQuests.h"
#include "_Behavioral/MaterialHolder.h"
#include "_Behavioral/ObjectSpectations.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Quests/FloorQuest.h"
#include "_Behavioral/SelectWithoutChoose.h"
#include "_Managers/LevelManager.h"
#include "content/levels/HouseLevels.h"
#include "content/levels/HousePlan.h"
#include "content/renovation/FloorDesigns.h"
#include "content/renovation/FortuneView.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "tests/content/GardenSceneFixture.h"

using platform::SceneObject;

namespace {

// Returns null both when the level has no quest list and when the list holds no floor quest, so
// one null check by the caller covers both.
FloorQuest* FloorQuestOf(const SceneObject& level) {
    const auto* quests = level.GetComponent<LevelQuests>();
    if (!quests) return nullptr;
    for (const auto& quest : quests->quests)
        if (auto* floor = dynamic_cast<FloorQuest*>(quest.get())) return floor;
    return nullptr;
}

// Inactive slots are included, because a room keeps its slots switched off until a design has been
// chosen.
std::vector<ObjectSpectations*> SlotsOf(const SceneObject& floor) {
    return floor.GetComponentsInChildren<ObjectSpectations>(true);
}

class FloorSetTest : public gardentest::GardenSceneFixture {
protected:
    // Sets the character down directly instead of walking it there, then runs a few frames so that
    // whatever it now touches can react. The character must have been looked up first.
    void StandAt(const platform::Vector3& at) {
        character->transform().SetPosition(at);
        engine.RunFor(0.1);
    }

    CharacterController* character = nullptr;
};

} // namespace

// Compares each level with its plan without playing it. The plan's number of floor pieces has to
// turn up three times: as the quest's goal, as the pieces in the crate and as the slots summed
// over the rooms. With fewer pieces or slots than the goal, the quest could not be finished.
TEST_F(FloorSetTest, EveryLevelHoldsExactlyTheFloorItsQuestAsksFor) {
    const auto plans = renovation::HousePlans();
    const auto items = HouseLevelItems();
    ASSERT_EQ(items.size(), plans.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string house(plans[i].name);
        SCOPED_TRACE("level " + std::to_string(i) + " (" + house + "), floor quest");
        // Places a copy of the level's template, so the checks read the same hierarchy that the
        // game would place.
        SceneObject& level = platform::Instantiate(*items[i].levelObject[0]);
        const FloorQuest* quest = FloorQuestOf(level);
        ASSERT_NE(quest, nullptr);
        ASSERT_TRUE(quest->floorParent);
        EXPECT_FLOAT_EQ(quest->floorNumber, static_cast<float>(plans[i].floorPieces));
        EXPECT_EQ(quest->floorParent->transform().childCount(), plans[i].floorPieces)
            << "pieces in the crate";
        EXPECT_NE(quest->floorParent->GetComponent<FloorLoader>(), nullptr);

        int slots = 0, automatic = 0, wheels = 0;
        for (FloorCounter* room : level.GetComponentsInChildren<FloorCounter>(true)) {
            const auto roomSlots = SlotsOf(room->object());
            // The room's own count must match the slots found under it, and each slot must point
            // back to that same room, or a tile laid in one room would be counted in another.
            EXPECT_EQ(room->floorCount, static_cast<int>(roomSlots.size())) << room->object().Path();
            for (ObjectSpectations* slot : roomSlots) {
                EXPECT_TRUE(slot->object().CompareTag("Floor"));
                EXPECT_EQ(slot->floorCounter.get(), room);
                EXPECT_NE(slot->mat, nullptr);
            }
            slots += static_cast<int>(roomSlots.size());
        }
        EXPECT_EQ(slots, plans[i].floorPieces) << "slots = pieces = goal";
        automatic = static_cast<int>(level.GetComponentsInChildren<SelectWithoutChoose>(true).size());
        // The paint table's pad is a chooser too, for the walls.
        std::vector<FloorChooser*> floorPads;
        for (FloorChooser* pad : level.GetComponentsInChildren<FloorChooser>(true)) {
            // Wall pads are left out, or the sum of pads and rooms below would come out too high.
            if (!pad->isWall) floorPads.push_back(pad);
        }
        wheels = static_cast<int>(floorPads.size());
        EXPECT_EQ(automatic, 1) << "one room chooses by itself";
        // Each room has exactly one way to get its design. A house with three rooms needs the one
        // automatic pad and two that open the wheel.
        EXPECT_EQ(wheels + automatic, static_cast<int>(plans[i].rooms.size()));
        for (FloorChooser* pad : floorPads) {
            ASSERT_TRUE(pad->uiOpen);
            const auto* holder = pad->uiOpen->GetComponent<MaterialHolder>();
            ASSERT_NE(holder, nullptr);
            // The pad sits two levels below its room, so its grandparent holds the slots. A room
            // with six slots needs seven entries, since the finished floor takes the chosen
            // material as well.
            EXPECT_EQ(holder->objects.size(),
                      SlotsOf(pad->transform().parent()->parent()->object()).size() + 1)
                << "the room's slots and its finished floor";
        }
        // Removed before the next level is placed, with a frame for the removal to take effect, so
        // that the houses do not pile up in one scene.
        platform::Destroy(level);
        engine.Frame();
    }
    EXPECT_EQ(engine.scene()->FindObjectsOfType<FortuneWheelMesh>().size(), 1u)
        << "the levels share one wheel";
}

// Plays the floor quest of the first house from start to end by setting the character down at each
// place in turn. The steps depend on each other: tiles must be carried before slots can be laid, a
// design must be chosen before the slots appear, and a room must be left before its finished floor
// shows.
TEST_F(FloorSetTest, TheFloorQuestPlaysFromTheCrateThroughTheWheelToTheNextQuest) {
    engine.RunFor(1.5); // the house is placed and the lawn quest runs
    auto* levels = engine.scene()->FindObjectOfType<LevelManager>();
    character = engine.scene()->FindObjectOfType<CharacterController>();
    ASSERT_NE(levels, nullptr);
    ASSERT_GE(levels->quests.size(), 3u);
    auto* quest = dynamic_cast<FloorQuest*>(levels->quests[2].get());
    ASSERT_NE(quest, nullptr);
    PlayerStats& stats = *PlayerStats::instance;
    levels->quests[0]->EndQuest(); // the mower goes; the character's own box works from now on
    // The trash quest between is skipped, so the sequencer's number is set by hand; the hand-over
    // at the end counts on from it.
    levels->questNumber = 2;
    quest->StartQuest();
    engine.RunFor(2.5);

    // The order matters from here on: the first room is the kitchen with the wheel, the second the
    // bedroom that chooses by itself.
    const auto rooms = engine.scene()->FindObjectsOfType<FloorCounter>();
    ASSERT_EQ(rooms.size(), 2u);
    const platform::Vector3 outside{-8, 0, 24};
    auto slotsOf = [](FloorCounter* room) { return SlotsOf(room->object()); };

    // Tiles from the crate: one more than the capacity.
    StandAt(quest->floorLoader->transform().position() + platform::Vector3{1.2f, 0, 0});
    // Stays by the crate long enough to be loaded to the full, since tiles are not handed over all
    // at once.
    engine.RunFor(1.0);
    const int carried = character->junkCapacity;
    EXPECT_EQ(carried, static_cast<int>(stats.carryingCapacity) + 1);

    // The kitchen's pad opens the wheel; a spin chooses its design.
    auto* pad = rooms[0]->object().GetComponentInChildren<FloorChooser>();
    ASSERT_NE(pad, nullptr);
    auto* holder = pad->uiOpen->GetComponent<MaterialHolder>();
    StandAt(pad->transform().position());
    EXPECT_FALSE(slotsOf(rooms[0])[0]->object().activeInHierarchy()) << "the slots wait for the design";
    EXPECT_FALSE(character->inputOpen);
    EXPECT_TRUE(holder->object().activeSelf());
    // The wheel has just opened; the wait comes before the button is pressed, and the click must
    // report success.
    engine.RunFor(0.6);
    const renovation::FortuneView view = renovation::SceneFortuneView(*engine.scene());
    ASSERT_TRUE(view.spinButton->GetComponent<platform::Button>()->Click());
    // Covers the whole spin, after which the design is set and the input is open again.
    engine.RunFor(7.5);
    const int design = holder->selectedDesign();
    // Stops here on a negative index, before it is used to look up a design.
    ASSERT_GE(design, 0);
    EXPECT_EQ(design, view.chooser->selectedIndex);
    EXPECT_TRUE(character->inputOpen);
    const auto& chosen = renovation::FloorDesignOf(design).material;
    for (ObjectSpectations* slot : slotsOf(rooms[0]))
        EXPECT_EQ(slot->mat, chosen);

    // Laying the kitchen, then leaving it, finishes its floor in the chosen design.
    for (ObjectSpectations* slot : slotsOf(rooms[0]))
        StandAt(slot->transform().position() - platform::Vector3{0, 0.5f, 0});
    engine.RunFor(0.6);
    for (ObjectSpectations* slot : slotsOf(rooms[0]))
        EXPECT_TRUE(slot->GetComponent<platform::MeshRenderer>()->enabled()) << slot->object().Path();
    // Leaving the room is what swaps the single tiles for the finished floor, so the character has
    // to step outside before the check.
    StandAt(outside);
    const SceneObject& kitchenFloor = *rooms[0]->floorToOpen;
    EXPECT_TRUE(kitchenFloor.activeSelf());
    EXPECT_EQ(kitchenFloor.GetComponent<platform::MeshRenderer>()->sharedMaterial(), chosen);

    // The bedroom takes the first design by itself; the rest of the tiles go there.
    auto* autoPad = rooms[1]->object().GetComponentInChildren<SelectWithoutChoose>();
    ASSERT_NE(autoPad, nullptr);
    StandAt(autoPad->transform().position());
    // No wheel opens at this pad, so the player keeps control throughout.
    EXPECT_TRUE(character->inputOpen);
    EXPECT_TRUE(slotsOf(rooms[1])[0]->object().activeInHierarchy());
    const auto bedroom = slotsOf(rooms[1]);
    for (ObjectSpectations* slot : bedroom)
        EXPECT_EQ(slot->mat, renovation::FloorDesignOf(0).material);
    // Kept outside both loops so that the second one resumes where the tiles ran out. With 4 tiles
    // left for 7 slots, the first loop would lay slots 0 to 3 and the second slots 4 to 6.
    std::size_t next = 0;
    for (; next < bedroom.size() && character->junkCapacity > 0; ++next)
        StandAt(bedroom[next]->transform().position() - platform::Vector3{0, 0.5f, 0});
    // Back to the crate for a second load, as one load does not have to cover both rooms.
    StandAt(quest->floorLoader->transform().position() + platform::Vector3{1.2f, 0, 0});
    engine.RunFor(0.5);
    for (; next < bedroom.size(); ++next)
        StandAt(bedroom[next]->transform().position() - platform::Vector3{0, 0.5f, 0});
    // The counter covers both rooms together, so a slot counted twice or missed would show here.
    EXPECT_EQ(stats.levelPassCounter, 12) << "every slot laid once";
    StandAt(outside);
    EXPECT_TRUE(rooms[1]->floorToOpen->activeSelf());

    // Time for the sequencer to end the quest, reset the counter and move from quest 2 to quest 3.
    engine.RunFor(3.0);
    EXPECT_EQ(levels->questNumber, 3) << "the full bar handed the level on to the wall quest";
    EXPECT_EQ(stats.levelPassCounter, 0);
    EXPECT_FALSE(quest->floorLoader->activeSelf()) << "the crate is put away";
    // Also fails the test when a step above logged an error without changing any checked value.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
