/*
 * Exercises the win flag, the delayed calls and the singleton handover of the flow objects on a
 * running engine. SetUp only registers the scenes; each test picks one to start, and index 2 is
 * the one that holds the flow objects. Simulated time moves only through Frame and RunFor, so the
 * delays are checked from just below to just above their limit.
 */
#include <vector>

#include "GameTestSupport.h"
#include "VelkUtility.h"

namespace {

class GameManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddScenes(3, BuildFlowObjects);
    }
};

} // namespace

TEST_F(GameManagerTest, DidWinFollowsTheLastOutcome) {
    engine.Start(2);
    engine.Frame();
    GameManager& game = *GameManager::instance;
    EXPECT_FALSE(game.didWin) << "a fresh game scene";
    EventManager::WinEvent();
    EXPECT_TRUE(game.didWin);
    EventManager::LoseEvent();
    EXPECT_FALSE(game.didWin) << "win then lose";
}

TEST_F(GameManagerTest, DisabledItNoLongerHearsTheOutcome) {
    engine.Start(2);
    engine.Frame();
    GameManager& game = *GameManager::instance;
    // The object and its instance stay reachable; only the reaction to the events stops, so the
    // flag keeps its initial false.
    game.SetEnabled(false);
    EventManager::WinEvent();
    EXPECT_FALSE(game.didWin);
}

TEST_F(GameManagerTest, FunctionDelayerCallsOnceAfterTheDelayOnTheGameManager) {
    engine.Start(2);
    engine.Frame();
    int calls = 0;
    VelkUtility::FunctionDelayer([&calls] { ++calls; }, 0.5f);
    // 0.45 s stays short of the 0.5 s delay and the next 0.1 s brings the total to 0.55 s. The
    // further second shows that the call does not repeat.
    engine.RunFor(0.45);
    EXPECT_EQ(calls, 0);
    engine.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    engine.RunFor(1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(GameManagerTest, FunctionDelayerIsDroppedWithoutAGameManager) {
    // Three scenes are registered already, so this one gets index 3. Its empty builder creates no
    // GameManager to carry the delay.
    engine.scenes().Add("Bare", {});
    engine.Start(3);
    ASSERT_FALSE(GameManager::instance);
    int calls = 0;
    VelkUtility::FunctionDelayer([&calls] { ++calls; }, 0.1f);
    engine.RunFor(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(GameManagerTest, FunctionDelayerIsDroppedWhenItsSceneUnloads) {
    engine.Start(2);
    engine.Frame();
    int calls = 0;
    VelkUtility::FunctionDelayer([&calls] { ++calls; }, 0.5f);
    EventManager::SceneEndEvent(); // reloads the game scene at the end of this frame
    engine.RunFor(1.0);
    // The delay would have ended well within that second, so a call that survived the reload would
    // have been counted.
    EXPECT_EQ(calls, 0);
}

TEST_F(GameManagerTest, SingletonsKeepTheFirstLivingInstance) {
    engine.scenes().Add("Twice", [](platform::Scene& scene) {
        BuildFlowObjects(scene);
        BuildFlowObjects(scene);
    });
    engine.Start(3);
    // The instances are read anew at each call, so the same lambda serves both scenes.
    const auto firsts = [] {
        return std::vector<platform::Component*>{SceneSystem::instance.get(), GameManager::instance.get(),
                                                 SDKManager::instance.get(),
                                                 PreferenceManager::instance.get()};
    };
    const auto& roots = engine.scene()->roots();
    // The first BuildFlowObjects call fills roots 0 to 3 and the second 4 to 7, so matching the
    // low indices proves that the duplicates did not take over.
    EXPECT_EQ(firsts(), (std::vector<platform::Component*>{roots[0]->GetComponent<SceneSystem>(),
                                                           roots[1]->GetComponent<GameManager>(),
                                                           roots[2]->GetComponent<SDKManager>(),
                                                           roots[3]->GetComponent<PreferenceManager>()}));
    // A later scene's instances take over once the old ones went with their scene.
    engine.Start(2);
    // The roots are fetched again because the earlier ones belonged to the replaced scene.
    const auto& next = engine.scene()->roots();
    EXPECT_EQ(firsts(), (std::vector<platform::Component*>{next[0]->GetComponent<SceneSystem>(),
                                                           next[1]->GetComponent<GameManager>(),
                                                           next[2]->GetComponent<SDKManager>(),
                                                           next[3]->GetComponent<PreferenceManager>()}));
}
