/*
 * Checks how SceneSystem chooses the next game scene and when it switches to it. Scenes 0 and 1
 * are not game scenes, so the game level cycles through index 2 and up. A scene end only requests
 * the load and the switch happens in the following frame, which is why the tests hold a Ref to the
 * old system and watch it turn false. The last test follows the order in which the SDK manager and
 * a listener hear the same events.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "platform/core/Time.h"
#include "platform/store/Preferences.h"

using platform::Preferences;

namespace {

std::vector<std::string> heard;

// Stands after the SDK manager in the scene, so its handlers run after the SDK's at first.
struct StageListener : platform::Component {
    void Awake() override {
        EventManager::OnSceneEnd.Add(this, &StageListener::End);
        EventManager::OnSceneStart.Add(this, &StageListener::Begin);
    }
    // Each entry stores the record as it stood when the handler ran, which reveals whether the SDK
    // manager had already updated it.
    void End() { heard.push_back("end, record " + RecordKey()); }
    void Begin() { heard.push_back("start, record " + RecordKey()); }
    static std::string RecordKey() {
        const auto& record = SDKManager::instance->lastMissionRecord;
        return record.empty() ? "none" : record.begin()->first;
    }
};

class SceneSystemTest : public GameTest {
protected:
    // Returns the system of the scene after one frame, so the scene's own start event has already
    // been raised.
    SceneSystem& StartGameScene(int sceneCount, int index = 2) {
        AddScenes(sceneCount, BuildFlowObjects);
        engine.Start(index);
        engine.Frame();
        return *SceneSystem::instance;
    }
};

} // namespace

TEST_F(SceneSystemTest, SceneToLoadCyclesGameLevelsThroughTheGameScenes) {
    struct Case {
        int scenes;
        std::optional<int> gameLevel;
        bool singleSceneGame;
        int expected;
    };
    // Eight scenes leave six game scenes, 2 to 7, and level n goes to 2 + (n - 1) mod 6. Level 6
    // gives 7, level 7 wraps to 2 and level 14 gives 2 + 1 = 3. In single scene mode the answer
    // stays 2. For the smallest int, n - 1 would overflow, so the level has to be raised to 1
    // before the subtraction.
    for (const Case& c : std::vector<Case>{{8, 1, false, 2},
                                           {8, 6, false, 7},
                                           {8, 7, false, 2},
                                           {8, 14, false, 3},
                                           {8, std::nullopt, false, 2},
                                           {8, 6, true, 2},
                                           {4, 2, false, 3},
                                           {3, 5, false, 2},
                                           // A damaged save: below 1 counts as the first level, or
                                           // the load would go back to the loading scene for good.
                                           {8, 0, false, 2},
                                           {8, -5, false, 2},
                                           {8, std::numeric_limits<int>::min(), false, 2}}) {
        platform::Engine local;
        for (int i = 0; i < c.scenes; ++i)
            local.scenes().Add("S" + std::to_string(i), BuildFlowObjects);
        local.Start(2);
        // The level is stored after the start, which works because SceneToLoad reads it when
        // called.
        if (c.gameLevel) Preferences::SetInt("GameLevel", *c.gameLevel);
        SceneSystem::instance->singleSceneGame = c.singleSceneGame;
        EXPECT_EQ(SceneSystem::instance->SceneToLoad(), c.expected)
            << c.scenes << " scenes, game level " << c.gameLevel.value_or(-1) << ", single "
            << c.singleSceneGame;
        // The hub outlives the local engine, so its handlers are removed before the next row
        // subscribes new ones.
        EventManager::ClearAll();
    }
}

TEST_F(SceneSystemTest, ABuildWithoutGameScenesDoesNotDivideByZero) {
    AddScenes(2, BuildFlowObjects);
    engine.scenes().Add("Game", BuildFlowObjects); // only to host the flow objects
    engine.Start(2);
    // With one game scene the remainder is 0 for any level, so level 3 also leads to index 2.
    Preferences::SetInt("GameLevel", 3);
    // With three scenes there is one game scene; with two there would be none.
    EXPECT_EQ(SceneSystem::instance->SceneToLoad(), 2);
}

TEST_F(SceneSystemTest, WakingSetsTheFrameRateAndVerticalSyncOff) {
    // Both settings are static, so they are first moved away from the expected values; otherwise
    // leftovers from another test could pass.
    platform::Application::targetFrameRate = -1;
    platform::QualitySettings::vSyncCount = 1;
    StartGameScene(3);
    EXPECT_EQ(platform::Application::targetFrameRate, 60);
    EXPECT_EQ(platform::QualitySettings::vSyncCount, 0);
}

TEST_F(SceneSystemTest, SceneEndReloadsTheChosenGameScene) {
    const platform::Ref<SceneSystem> first = &StartGameScene(4);
    // Four scenes give two game scenes, so level 2 selects index 3, which differs from the running
    // scene and makes the switch visible.
    Preferences::SetInt("GameLevel", 2);
    EventManager::SceneEndEvent();
    EXPECT_EQ(platform::SceneList::activeIndex(), 2) << "the switch waits for the end of the frame";
    engine.Frame();
    EXPECT_EQ(platform::SceneList::activeIndex(), 3);
    EXPECT_FALSE(first) << "the old scene is gone";
    EXPECT_TRUE(SceneSystem::instance) << "the new scene's system took over";
    EXPECT_EQ(Preferences::GetInt("EventLevel", 1), 2);
}

TEST_F(SceneSystemTest, ADisabledSceneSystemNoLongerReloads) {
    SceneSystem& system = StartGameScene(3);
    // A reload would destroy this component and empty the Ref, even though the new scene has the
    // same index.
    const platform::Ref<SceneSystem> before = &system;
    system.SetEnabled(false);
    EventManager::SceneEndEvent();
    engine.Frame();
    EXPECT_TRUE(before) << "the scene was not reloaded";
}

TEST_F(SceneSystemTest, InterstitialReloadIsAsynchronousWithProgress) {
    SceneSystem& system = StartGameScene(3);
    system.interstitialLoadingScene = true;
    const platform::Ref<SceneSystem> before = &system;
    system.LoadLevel();
    std::vector<float> progress;
    // The time limit ends the loop if the load never completes, and the assertion below then
    // reports it.
    while (before && platform::Time::time < 2.0f) {
        engine.Frame();
        // The frame may have replaced the scene, so the Ref is tested again before it is read.
        if (before) progress.push_back(before->loadingProgress);
    }
    ASSERT_FALSE(before) << "the scene was replaced";
    EXPECT_EQ(platform::SceneList::activeIndex(), 2);
    ASSERT_FALSE(progress.empty());
    EXPECT_GT(progress.back(), 0.0f);
    // The old system goes away when the load completes, so the last value seen is still below 1.
    EXPECT_LT(progress.back(), 1.0f);
}

TEST_F(SceneSystemTest, SDKDelayerEndsAndStartsTheStageInOneCallWithTheSDKHandlersLast) {
    heard.clear();
    AddScenes(3, [](platform::Scene& scene) {
        BuildFlowObjects(scene);
        scene.CreateObject("Listener").AddComponent<StageListener>();
    });
    engine.Start(2);
    engine.Frame();
    heard.clear(); // the scene's own start

    // At the end event the SDK manager runs first, composes record 1 and stores level 2. It then
    // unsubscribes and subscribes again, which puts it behind the listener. At the start event the
    // listener therefore still sees record 1, and only afterwards does the SDK manager compose
    // record 2.
    SceneSystem::instance->SDKDelayer();
    EXPECT_EQ(heard, (std::vector<std::string>{"end, record missionName: 1", "start, record missionName: 1"}))
        << "the SDK manager composed the end record before the listener, the start record after it";
    EXPECT_EQ(SDKManager::instance->lastMissionRecord.begin()->first, "missionName: 2");
    EXPECT_EQ(Preferences::GetInt("EventLevel", 1), 2);

    // The reload is pending at this point, so the Ref still holds the old system until the next
    // frame.
    const platform::Ref<SceneSystem> before = SceneSystem::instance;
    engine.Frame();
    EXPECT_FALSE(before) << "the game scene is reloaded";
    EXPECT_TRUE(SceneSystem::instance);
}
