/*
 * Drives the scenes that AddBuildScenes registers through a bare Engine, without the standard
 * modules, and checks how they hand over to one another: the logo at index 0, loading at 1, game
 * scenes from 2 on. The log, the event handlers and the active scene index are reached through
 * statics, so the fixture clears the first two around each test. A test starts a scene by index,
 * steps time with Frame or RunFor, raises static events, then reads the log, Preferences and
 * whatever FindObjectOfType returns. The last test takes another road: a scenario text played as a
 * whole run and judged by its printed JSON.
 */
#include <gtest/gtest.h>

#include <string>

#include "HalvaneInit.h"
#include "_Behavioral/LevelQuests.h"
#include "_Managers/CLEventManager.h"
#include "_Managers/ConstantContainer.h"
#include "_Managers/GameManager.h"
#include "_Managers/LevelManager.h"
#include "_Managers/PreferenceManager.h"
#include "_Managers/SDKManager.h"
#include "_Managers/SceneSystem.h"
#include "_Managers/StoreManager.h"
#include "_Statics/EventManager.h"
#include "_Statics/HapticManager.h"
#include "content/BuildList.h"
#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "tests/support/GameRun.h"

using platform::Preferences;

namespace {

class BuildListTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Log::Clear();
        // Handlers are held statically, so they have to go before the scenes subscribe their own;
        // a leftover one would answer this test's events too.
        EventManager::ClearAll();
        AddBuildScenes(engine.scenes());
    }
    // Runs before the fixture's members are destroyed, so the handlers are dropped while the
    // engine still exists.
    void TearDown() override { EventManager::ClearAll(); }

    // Looks at root objects only and returns the first that carries a LevelQuests, or null while
    // no level has been placed. Callers check for null before using the result.
    [[nodiscard]] platform::SceneObject* PlacedLevel() const {
        for (auto* root : engine.scene()->roots()) {
            if (root->GetComponent<LevelQuests>()) return root;
        }
        return nullptr;
    }

    platform::Engine engine;
};

} // namespace

TEST_F(BuildListTest, AFreshRunWalksFromTheLogoThroughLoadingIntoTheFirstGameScene) {
    engine.Start(0);
    EXPECT_TRUE(platform::Log::Contains("sdk: initialise"));
    // The two waits straddle the logo's delay: 0.95 s is still on the logo, 0.95 + 0.1 = 1.05 s is
    // past it.
    engine.RunFor(0.95);
    EXPECT_TRUE(platform::Log::Contains("sdk: ready"));
    EXPECT_EQ(platform::SceneList::activeIndex(), 0) << "the logo waits 1 s after the SDK is ready";
    engine.RunFor(0.1);
    EXPECT_EQ(platform::SceneList::activeIndex(), 1);
    engine.RunFor(0.5);
    EXPECT_EQ(platform::SceneList::activeIndex(), 2);
    // The fallback of 0 differs from the expected 1, so this passes only if the run really stored
    // the key.
    EXPECT_EQ(Preferences::GetInt("CurrentLevel", 0), 1);
    EXPECT_FALSE(Preferences::HasKey("GameLevel"));
    EXPECT_FALSE(Preferences::HasKey("EventLevel"));
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(BuildListTest, GameStartInTheFirstGameSceneOpensTheFirstHouse) {
    engine.Start(2);
    engine.Frame();
    // Emptied after the start, so the line looked for below can only come from the event.
    platform::Log::Clear();
    EventManager::GameStartEvent();
    EXPECT_TRUE(platform::Log::Contains("sdk: level started regular 1"));
    platform::SceneObject* level = PlacedLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->transform().position(), (platform::Vector3{0.0f, -0.3f, 0.0f}));
    const auto& quests = platform::FindObjectOfType<LevelManager>()->quests;
    ASSERT_FALSE(quests.empty());
    EXPECT_EQ(quests[0]->questText, "Mow the garden");
    engine.RunFor(1.0);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0) << "no HUD yet, and nothing minds";
}

TEST_F(BuildListTest, AStageEndReloadsTheGameSceneOfTheHouseLevel) {
    engine.Start(2);
    engine.Frame();
    // Stored before the event, since the scene to load is chosen from it: with 2 here the run
    // moves from index 2 to index 3.
    Preferences::SetInt("GameLevel", 2);
    EventManager::SceneEndEvent();
    engine.Frame();
    EXPECT_EQ(platform::SceneList::activeIndex(), 3);
    EXPECT_EQ(Preferences::GetInt("EventLevel", 0), 2);
}

TEST_F(BuildListTest, EverySceneHoldsWhatTheFlowNeeds) {
    ASSERT_GE(engine.scenes().count(), 3);
    engine.Start(0);
    EXPECT_NE(platform::FindObjectOfType<HalvaneInit>(), nullptr);
    EXPECT_EQ(platform::FindObjectOfType<SceneSystem>()->sceneType, SceneTypes::Logo);
    engine.Start(1);
    EXPECT_EQ(platform::FindObjectOfType<SceneSystem>()->sceneType, SceneTypes::Loading);
    EXPECT_NE(platform::FindObjectOfType<PreferenceManager>(), nullptr)
        << "the game scene is chosen through it";

    // Bounded by the list's own count, so a game scene added later is held to the same demands
    // without touching the test.
    for (int index = 2; index < engine.scenes().count(); ++index) {
        SCOPED_TRACE(engine.scenes().nameOf(index));
        // Several scenes are started within one test, so SetUp's clearing is not enough: the
        // handlers of the previous scene must go before the next one subscribes.
        EventManager::ClearAll();
        engine.Start(index);
        EXPECT_EQ(platform::FindObjectOfType<SceneSystem>()->sceneType, SceneTypes::Game);
        EXPECT_NE(platform::FindObjectOfType<GameManager>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<SDKManager>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<PreferenceManager>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<ConstantContainer>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<HapticManager>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<CLEventManager>(), nullptr);
        EXPECT_NE(platform::FindObjectOfType<StoreManager>(), nullptr);
        const LevelManager* levels = platform::FindObjectOfType<LevelManager>();
        ASSERT_NE(levels, nullptr);
        EXPECT_TRUE(levels->levelCanvas);
        ASSERT_GE(levels->levelItems.size(), 3u);
        for (const LevelItems& item : levels->levelItems) {
            ASSERT_FALSE(item.levelObject.empty());
            for (const platform::Template* layout : item.levelObject) {
                // A template has no components to inspect until it is built, so each layout is
                // instantiated and the copy is examined.
                auto& placed = platform::Instantiate(*layout);
                const auto* levelQuests = placed.GetComponent<LevelQuests>();
                ASSERT_NE(levelQuests, nullptr) << layout->name;
                ASSERT_GE(levelQuests->quests.size(), 5u)
                    << layout->name << ": trash, floor, wall, furniture at 1 to 4";
                for (const auto& quest : levelQuests->quests)
                    EXPECT_FALSE(quest->questText.empty()) << layout->name;
            }
        }
    }
}

TEST(BuildListRun, AScenarioRaisesTheGameStartByName) {
    const auto run = testsupport::PlayGameScenarioText("wait 1.5\nraise OnGameStart\nprobe Cottage\ndump\n");
    ASSERT_EQ(run.exitCode, 0);
    // The wait and the raise print nothing, so the output holds the probe at 0 and the dump at 1.
    // The assertion also guards the indexing that follows.
    ASSERT_EQ(run.printed.size(), 2u) << "a probe and a dump";
    const auto& probe = run.printed[0];
    EXPECT_EQ(probe["probe"], "Cottage");
    // The height is a float read back as a double, where -0.3 is off by about 1e-8, hence the
    // tolerance.
    EXPECT_NEAR(probe["position"][1].get<double>(), -0.3, 1e-6);
    const auto& dump = run.printed[1];
    EXPECT_EQ(dump["scene"], 2);
    EXPECT_EQ(dump["prefs"]["CurrentLevel"], 1);
    EXPECT_TRUE(platform::Log::Contains("sdk: level started regular 1"));
}
