// The wall quest: starting brings out the table and the slots, stacks the pieces 0.5 apart with
// the first child on top, sets the goal and notes the first wall quest; the loader opens only when
// asked (by the accepted paint); ending empties the count.
#include <gtest/gtest.h>

#include <string>

#include "_Behavioral/Quests/WallQuest.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "tests/support/CharacterWorld.h"

using platform::SceneObject;
using platform::Vector3;

namespace {

class WallQuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.Begin();
        auto& level = SceneObject::Create("Level");
        table = &level.AddChild("PaintTable");
        table->transform().SetLocalScale(Vector3(0));
        table->SetActive(false);
        loader = &level.AddChild("WallLoader");
        loader->transform().SetLocalScale(Vector3(0));
        loader->SetActive(false);
        pieces = &loader->AddChild("Pieces");
        for (int i = 0; i < 4; ++i)
            pieces->AddChild("Piece_" + std::to_string(i)).SetActive(false);
        slots = &level.AddChild("WallSlots");
        slots->SetActive(false);
        quest = &level.AddChild("Quest").AddComponent<WallQuest>();
        quest->wallNumber = 4;
        quest->paintTable = *table;
        quest->wallLoader = *loader;
        quest->wallParent = *pieces;
        quest->objectToOpens = {*slots};
        quest->questText = "Build the walls";
    }

    charactertest::CharacterWorld world;
    SceneObject* table = nullptr;
    SceneObject* loader = nullptr;
    SceneObject* pieces = nullptr;
    SceneObject* slots = nullptr;
    WallQuest* quest = nullptr;
};

} // namespace

TEST_F(WallQuestTest, StartingBringsOutTheTableAndStacksThePiecesFirstOnTop) {
    for (int flag : {0, 1}) { // a later wall quest, its arrow shown once already, does the same
        platform::Preferences::SetInt("Wall", flag);
        quest->StartQuest();
        world.Run(1.1);
        EXPECT_TRUE(table->activeSelf());
        EXPECT_EQ(table->transform().localScale(), Vector3(1));
        EXPECT_TRUE(slots->activeSelf());
        EXPECT_EQ(world.character->levelEndPercentageChecker, 4);
        EXPECT_EQ(platform::Preferences::GetInt("Wall", 0), 1);
        for (int i = 0; i < 4; ++i) {
            const platform::Transform& piece = pieces->transform().GetChild(i);
            EXPECT_TRUE(piece.object().activeSelf());
            EXPECT_EQ(piece.localPosition(), (Vector3{0, 0.5f * static_cast<float>(4 - i), 0})) << i;
        }
        EXPECT_FALSE(loader->activeSelf()) << "the pieces wait for the paint";
    }
}

TEST_F(WallQuestTest, TheLoaderBouncesOpenWhenAskedAndTheEndEmptiesTheCount) {
    quest->StartQuest();
    quest->OpenWallLoader();
    EXPECT_TRUE(loader->activeSelf());
    world.Run(1.1);
    EXPECT_EQ(loader->transform().localScale(), Vector3(1));
    world.stats->levelPassCounter = 4;
    quest->EndQuest();
    EXPECT_EQ(world.stats->levelPassCounter, 0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
