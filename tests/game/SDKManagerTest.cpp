/*
 * Covers the mission record and the stored event level that SDKManager keeps across stages. A
 * scene start composes the record from the stored level, and a scene end composes it again and
 * then stores the next level. SetUp starts the game scene without running a frame, so tests that
 * depend on the scene's own start event run one first.
 */
#include <optional>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "platform/store/Preferences.h"

using platform::Preferences;

namespace {

class SDKManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AddScenes(3, BuildFlowObjects);
        engine.Start(2);
    }
};

} // namespace

TEST_F(SDKManagerTest, MissionRecordNamesTheEventLevelAndPadsItToThreeDigits) {
    // Padding sets a minimum width and does not cut: 7 becomes 007, while 1234 keeps its four
    // digits.
    for (auto [level, key, value] : {std::tuple{1, "missionName: 1", "001"},
                                     {7, "missionName: 7", "007"},
                                     {1234, "missionName: 1234", "1234"}}) {
        EXPECT_EQ(SDKManager::ComposeMissionRecord(level), (SDKManager::MissionRecord{{key, value}}))
            << level;
    }
}

TEST_F(SDKManagerTest, SceneStartComposesTheRecordWithoutWriting) {
    engine.Frame(); // the game scene raises OnSceneStart before its first frame
    EXPECT_EQ(SDKManager::instance->lastMissionRecord,
              (SDKManager::MissionRecord{{"missionName: 1", "001"}}));
    // A missing key reads as level 1, and reading it does not create it.
    EXPECT_FALSE(Preferences::HasKey("EventLevel"));
}

TEST_F(SDKManagerTest, EverySceneEndRaisesTheEventLevelByOne) {
    engine.Frame();
    EventManager::SceneEndEvent();
    EXPECT_EQ(Preferences::GetInt("EventLevel", 0), 2) << "a fresh store reads 1 and stores 2";
    // The record names the level that has just ended, so it still shows 1 while the store already
    // holds 2.
    EXPECT_EQ(SDKManager::instance->lastMissionRecord,
              (SDKManager::MissionRecord{{"missionName: 1", "001"}}));

    engine.Frame(); // the reload
    engine.Frame();
    EventManager::SceneEndEvent();
    EXPECT_EQ(Preferences::GetInt("EventLevel", 0), 3);
    EXPECT_EQ(SDKManager::instance->lastMissionRecord,
              (SDKManager::MissionRecord{{"missionName: 2", "002"}}));
}

TEST_F(SDKManagerTest, EndEventsRaisesSceneEndThenUnsubscribes) {
    engine.Frame();
    // The scene end raised inside this call moves the level from 1 to 2. No frame runs in this
    // test, so the pending reload does not replace the instance.
    SDKManager::instance->EndEvents();
    EventManager::SceneEndEvent(); // the SDK manager no longer hears it
    EXPECT_EQ(Preferences::GetInt("EventLevel", 0), 2);
    SDKManager::instance->StartEvents();
    // Subscribing again also composes a record, from the stored level 2.
    EXPECT_EQ(SDKManager::instance->lastMissionRecord.begin()->first, "missionName: 2");
    EventManager::SceneEndEvent();
    EXPECT_EQ(Preferences::GetInt("EventLevel", 0), 3);
}

TEST_F(SDKManagerTest, FailLineShowsTheGameLevelInThreeDigits) {
    // The row without a stored value must come first, because later rows leave their level in the
    // store.
    for (auto [stored, line] : {std::pair{std::optional<int>{}, "Event Debug Level Fail Level_001"},
                                {std::optional<int>{12}, "Event Debug Level Fail Level_012"},
                                {std::optional<int>{1234}, "Event Debug Level Fail Level_1234"}}) {
        if (stored) Preferences::SetInt("GameLevel", *stored);
        platform::Log::Clear();
        SDKManager::instance->FailSDKManager();
        ASSERT_EQ(platform::Log::Lines().size(), 1u);
        EXPECT_EQ(platform::Log::Lines()[0].level, platform::LogLevel::Debug);
        EXPECT_EQ(platform::Log::Lines()[0].text, line);
    }
}

TEST_F(SDKManagerTest, WithoutAPreferenceManagerTheHandlerFaultIsLoggedAndTheOthersRun) {
    engine.Frame();
    platform::Destroy(PreferenceManager::instance->object());
    // Destruction takes effect with the frame, so the reference is gone only after this call.
    engine.Frame();
    platform::Log::Clear();
    EventManager::SceneStartEvent();
    EXPECT_TRUE(
        platform::Log::Contains("OnSceneStart handler: missing reference", platform::LogLevel::Error));
    // A single error means that the fault stays with one handler and the others add none.
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 1);
}
