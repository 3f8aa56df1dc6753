// The furniture quest played in the game scene: the first house's pallet hands out its boxes,
// each slot of the cottage takes one and unfolds its piece, and the full bar moves the level on
// to the auction.
#include <gtest/gtest.h>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/FurnitureOpener.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Quests/FurnitureQuest.h"
#include "_Managers/LevelManager.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "tests/content/GardenSceneFixture.h"

using platform::Vector3;

namespace {

class FurniturePlay : public gardentest::GardenSceneFixture {
protected:
    // The lawn done, the quests between it and the furniture passed over.
    FurnitureQuest* SkipToFurniture() {
        engine.RunFor(1.0);
        levels = platform::FindObjectOfType<LevelManager>();
        character = platform::FindObjectOfType<CharacterController>();
        if (!levels || !character || levels->quests.size() < 6) return nullptr;
        levels->quests[0]->EndQuest();
        levels->questNumber = 4;
        auto* quest = dynamic_cast<FurnitureQuest*>(levels->quests[4].get());
        if (quest) quest->StartQuest();
        return quest;
    }

    void StandAt(Vector3 where, double seconds) {
        character->transform().SetPosition({where.x, 0, where.z});
        engine.RunFor(seconds);
    }

    LevelManager* levels = nullptr;
    CharacterController* character = nullptr;
};

} // namespace

TEST_F(FurniturePlay, TheCottageIsFurnishedBoxByBoxAndTheAuctionFollows) {
    FurnitureQuest* quest = SkipToFurniture();
    ASSERT_NE(quest, nullptr);
    const int boxes = quest->furnitureParent->transform().childCount();
    ASSERT_EQ(boxes, 4);
    EXPECT_EQ(PlayerStats::instance->carryingCapacity, 10);

    StandAt(quest->furnitureLoader->transform().position() + Vector3{0, 0, -1.3f}, 1.0);
    EXPECT_EQ(character->junkCapacity, boxes) << "every box of the pallet is in the arms";
    EXPECT_TRUE(character->isHolding);

    const auto openers = quest->furnitures->GetComponentsInChildren<FurnitureOpener>();
    ASSERT_EQ(static_cast<int>(openers.size()), boxes);
    for (const FurnitureOpener* opener : openers)
        StandAt(opener->transform().position(), 0.3);
    EXPECT_EQ(character->junkCapacity, 0);
    EXPECT_FALSE(character->isHolding);
    engine.RunFor(1.0);
    for (const FurnitureOpener* opener : openers) {
        EXPECT_TRUE(opener->isOpened()) << opener->object().Path();
        EXPECT_EQ(opener->transform().GetChild(0).localScale(), (Vector3{1, 1, 1}))
            << opener->object().Path();
    }
    engine.RunFor(2.0);
    EXPECT_EQ(levels->questNumber, 5) << "the full bar ends the furniture quest and starts the auction";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(FurniturePlay, WalkingUpToThePalletStopsAtItAndFillsTheArms) {
    FurnitureQuest* quest = SkipToFurniture();
    ASSERT_NE(quest, nullptr);
    const Vector3 pallet = quest->furnitureLoader->transform().position();
    StandAt(pallet + Vector3{0, 0, -3}, 0.1);
    // The thumb low on the screen, pushed up and held: the character walks north into the pallet.
    auto* input = engine.FindModule<platform::InputSystem>();
    ASSERT_NE(input, nullptr);
    input->QueuePointerDown(0.5f, 0.8f);
    engine.Frame();
    input->QueuePointerMove(0.5f, 0.7f);
    engine.RunFor(2.5);
    EXPECT_EQ(character->junkCapacity, 4);
    EXPECT_LT(character->transform().position().z, pallet.z - 0.9f) << "the stack is solid at its foot";
    input->QueuePointerUp();
    engine.Frame();
}
