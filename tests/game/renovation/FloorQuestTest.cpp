// The floor quest opens the crate (it grows, then "BoxOpen"), stacks its pieces 0.1 apart and
// lifts them into view, shows the slots, sets the goal; its arrow flag is set once; at the end
// the counter empties and the crate goes.
#include <gtest/gtest.h>

#include <memory>

#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Quests/FloorQuest.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"

namespace {

// The one transition hangs on "BoxOpen" and the states carry no clips, so the state name alone
// tells whether the quest has opened the lid.
std::shared_ptr<const platform::AnimatorController> CrateLid() {
    return std::make_shared<const platform::AnimatorController>(platform::AnimatorController{
        .parameters = {{.name = "BoxOpen"}},
        .layers = {{.states = {{.name = "Closed"}, {.name = "Open"}},
                    .transitions = {{.from = "Closed", .to = "Open", .conditions = {{"BoxOpen"}}}}}}});
}

class FloorQuestTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        platform::AddStandardModules(engine);
        // The scene is built by this callback, which captures the fixture and fills its pointers,
        // so a test may use them only after SetUp has started the engine. The objects belong to
        // the scene, and the pointers merely look at them.
        engine.scenes().Add("Floor", [this](platform::Scene& scene) {
            stats = &scene.CreateObject("PlayerStats").AddComponent<PlayerStats>();
            character = &scene.CreateObject("Character").AddComponent<CharacterController>();
            crate = &scene.CreateObject("Crate");
            lid = &crate->AddComponent<platform::Animator>(CrateLid());
            // Crate, stack, pieces and slots start at zero scale, inactive or both, so that each
            // full size or active flag seen later must come from the quest.
            crate->transform().SetLocalScale(platform::Vector3(0));
            crate->SetActive(false);
            stack = &crate->AddChild("Tiles");
            stack->transform().SetLocalScale(platform::Vector3(0));
            for (int i = 0; i < 4; ++i)
                stack->AddChild("Tile_" + std::to_string(i)).SetActive(false);
            slots = &scene.CreateObject("Slots");
            slots->SetActive(false);
            quest = &scene.CreateObject("Quest").AddComponent<FloorQuest>();
            quest->floorNumber = 4;
            quest->floorLoader = *crate;
            quest->floorParent = *stack;
            quest->floorPositionPoints = {*slots};
            quest->_anim = *lid;
            quest->isTarrowLevel = true;
        });
        engine.Start(0);
        engine.Frame();
    }

    platform::Engine engine;
    PlayerStats* stats = nullptr;
    CharacterController* character = nullptr;
    platform::SceneObject* crate = nullptr;
    platform::Animator* lid = nullptr;
    platform::SceneObject* stack = nullptr;
    platform::SceneObject* slots = nullptr;
    FloorQuest* quest = nullptr;
};

} // namespace

TEST_F(FloorQuestTest, StartingOpensTheCrateStacksThePiecesAndShowsTheSlots) {
    // The flag is written before the start rather than left to its default, because preferences
    // are reached through static calls and a value from another test could otherwise decide the
    // case.
    platform::Preferences::SetInt("Floor", 0);
    quest->StartQuest();
    EXPECT_FLOAT_EQ(character->levelEndPercentageChecker, 4);
    EXPECT_TRUE(character->isTarrowLevel);
    EXPECT_TRUE(crate->activeSelf());
    EXPECT_TRUE(slots->activeSelf());
    EXPECT_EQ(platform::Preferences::GetInt("Floor", 0), 1) << "the first-time flag";
    for (int i = 0; i < 4; ++i) {
        const platform::Transform& piece = stack->transform().GetChild(i);
        EXPECT_TRUE(piece.object().activeSelf());
        // The first child lies on top: with four pieces, child 0 sits at 0.1 * 4 = 0.4 and child 3
        // at 0.1 * 1 = 0.1, so none lies at 0.
        EXPECT_NEAR(piece.localPosition().y, 0.1f * static_cast<float>(4 - i), 1e-5f) << i;
    }

    // The two runs bracket the lid: still closed at 0.9 s, open at 1.1 s. The last run ends at 2.3
    // s, 0.6 s after the pieces begin to rise.
    engine.RunFor(0.9);
    EXPECT_EQ(lid->GetCurrentStateName(0), "Closed") << "the lid waits for the crate to grow";
    engine.RunFor(0.2);
    EXPECT_FLOAT_EQ(crate->transform().localScale().x, 1);
    EXPECT_EQ(lid->GetCurrentStateName(0), "Open");
    EXPECT_EQ(stack->transform().localScale().x, 0) << "the pieces rise after 1.7 s";
    engine.RunFor(1.2);
    EXPECT_FLOAT_EQ(stack->transform().localScale().x, 1);

    // Nothing is laid in this test, so the counter is raised by hand; without that the zero after
    // EndQuest could not be told from an untouched counter.
    stats->levelPassCounter = 4;
    quest->EndQuest();
    EXPECT_EQ(stats->levelPassCounter, 0);
    EXPECT_FALSE(crate->activeSelf());
}

TEST_F(FloorQuestTest, ALaterFloorQuestOpensItsCrateWithoutTheArrow) {
    platform::Preferences::SetInt("Floor", 1);
    quest->StartQuest();
    // One run of 2.3 s covers the crate's growth, the lid and the rise of the pieces, the same
    // total as the three runs of the first-time test.
    engine.RunFor(2.3);
    EXPECT_EQ(platform::Preferences::GetInt("Floor", 0), 1);
    EXPECT_EQ(lid->GetCurrentStateName(0), "Open");
    EXPECT_FLOAT_EQ(stack->transform().localScale().x, 1);
    EXPECT_NEAR(stack->transform().GetChild(0).localPosition().y, 0.4f, 1e-5f);
}
