/*
 * Runs PlayerStats in a small game scene and checks which garden stages show, where the grass area
 * goes, and how butterflies and workers are placed at the start. Each test stores its preferences
 * first and then starts the scene, whose callback fills the stats' lists and templates before the
 * first frame. The test then calls the stats directly, lets engine time pass where a move or
 * routine needs it, and reads the result from objects found by path.
 */
#include <functional>
#include <string>
#include <vector>

#include "StatsTestSupport.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "platform/core/Log.h"

using platform::Log;
using platform::LogLevel;
using platform::Preferences;
using platform::Vector3;
using statstest::StatsTest;

namespace {

constexpr int kStages = 5;

class PlayerStatsStagesTest : public StatsTest {
protected:
    /// Five garden stages ("Stage0".."Stage4", all active) with their grass anchors 20 units
    /// apart along z, and the grass interaction area at the origin.
    void StartWithStages(int currentLevel) {
        // Stored before the scene starts, so the values are already there when its components wake
        // and start.
        Preferences::SetInt("FirstPlayValue", 1);
        Preferences::SetInt("CurrentLevel", currentLevel);
        StartScene([](platform::Scene& scene, PlayerStats& stats) {
            for (int i = 0; i < kStages; ++i) {
                stats.environments.emplace_back(scene.CreateObject("Stage" + std::to_string(i)));
                auto& anchor = scene.CreateObject("Anchor" + std::to_string(i));
                // Anchor i sits at z = 20 * i, so level 2 puts the grass area at z = 40.
                anchor.transform().SetPosition({0, 0, 20.0f * static_cast<float>(i)});
                stats.grassAreaHolders.emplace_back(anchor.transform());
            }
            stats.grassInteractionArea = scene.CreateObject("GrassArea").transform();
        });
    }

    [[nodiscard]] std::vector<bool> StagesActive() const {
        std::vector<bool> active;
        // Find throws on an unknown path, so a stage that is gone fails the test instead of
        // passing for a hidden one.
        for (int i = 0; i < kStages; ++i)
            active.push_back(Find("Stage" + std::to_string(i)).activeSelf());
        return active;
    }
    [[nodiscard]] Vector3 GrassArea() const { return Find("GrassArea").transform().position(); }
};

} // namespace

TEST_F(PlayerStatsStagesTest, PassingAGateHidesTheStagesBehindAndShowsTheNextOne) {
    StartWithStages(2);
    // Switched off first: its `true` below can then come only from the call, while stage 4 was
    // never off.
    Find("Stage3").SetActive(false);
    stats().CloseBehindLevels(2);
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, false, true, true, true}));

    engine.RunFor(0.5);
    EXPECT_GT(GrassArea().z, 0.0f);
    EXPECT_LT(GrassArea().z, 40.0f) << "the grass area takes a second to move";
    // 1.05 s in total, just past the one-second move, so the exact anchor position can be
    // compared.
    engine.RunFor(0.55);
    EXPECT_EQ(GrassArea(), (Vector3{0, 0, 40}));
}

TEST_F(PlayerStatsStagesTest, TheLastStageShowsNoNextOne) {
    StartWithStages(4);
    // Level 4 is the last index of five; a next stage would be index 5, outside the list.
    stats().CloseBehindLevels(4);
    EXPECT_EQ(StagesActive(), (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(PlayerStatsStagesTest, OpeningTheCurrentStageShowsIt) {
    StartWithStages(1);
    Find("Stage1").SetActive(false);
    stats().OpenCurrentLevels();
    EXPECT_TRUE(Find("Stage1").activeSelf());
}

// Stage lists shorter than the level asked for: one error line, and the stages and the grass
// area stay as they are.
TEST_F(PlayerStatsStagesTest, AStageBeyondTheListsIsNamedOnceAndChangesNothing) {
    struct Case {
        const char* what;
        int currentLevel;
        std::function<void(PlayerStats&)> act;
        const char* list;
    };
    // Valid indexes are 0 to 4. Closing behind level 7 runs out of stages, though anchor 2 of the
    // stored level exists. Closing behind level 5 hides indexes 0 to 4, which all exist, so there
    // the anchor list is the one too short.
    const std::vector<Case> cases{
        {"hiding more stages than there are", 2, [](PlayerStats& s) { s.CloseBehindLevels(7); },
         "environments"},
        {"moving the grass area past the anchors", 5, [](PlayerStats& s) { s.MoveGrassArea(); },
         "grassAreaHolders"},
        {"a gate into a level past the anchors", 5, [](PlayerStats& s) { s.CloseBehindLevels(5); },
         "grassAreaHolders"},
        {"opening a stage past the list", 5, [](PlayerStats& s) { s.OpenCurrentLevels(); }, "environments"},
    };
    // One scene serves all cases, so each pass puts back the stages, the stored level and the log.
    StartWithStages(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < kStages; ++i)
            Find("Stage" + std::to_string(i)).SetActive(true);
        Preferences::SetInt("CurrentLevel", c.currentLevel);
        Log::Clear();
        c.act(stats());
        // Longer than the one-second move: a move begun by mistake would show in the position, and
        // an error repeated each frame would raise the count.
        engine.RunFor(1.1);
        EXPECT_EQ(statstest::LinesContaining("Stats (PlayerStats)"), 1);
        EXPECT_TRUE(Log::Contains(c.list, LogLevel::Error));
        EXPECT_EQ(GrassArea(), platform::Math::Zero);
        if (c.currentLevel < kStages) {
            EXPECT_EQ(StagesActive(), std::vector<bool>(kStages, true));
        }
    }
}

namespace {

class PlayerStatsPlacingTest : public StatsTest {};

// A template whose build step adds nothing; the name is all the test needs to find the copy.
platform::Template Marker(const char* name) {
    return {name, [](platform::SceneObject&) {}};
}

} // namespace

TEST_F(PlayerStatsPlacingTest, BoughtButterfliesAndHiredWorkersComeBackNearTheCharacter) {
    Preferences::SetInt("FirstPlayValue", 1);
    Preferences::SetInt("PinkButterflyAmount", 2);
    Preferences::SetInt("GoldButterflyAmount", 1);
    Preferences::SetInt("SaraWorkerCount", 2);
    Preferences::SetInt("AdamWorkerCount", 1);
    StartScene([](platform::Scene& scene, PlayerStats& stats) {
        scene.FindPath("Player")->transform().SetPosition({10, 0, 50});
        stats.pinkButterfly = Marker("Pink");
        stats.greenButterfly = Marker("Green");
        stats.goldButterfly = Marker("Gold");
        // The workers are looked up by component type below, so the template has to add one.
        stats.worker = {"Worker", [](platform::SceneObject& root) { root.AddComponent<AIWorkerBehavior>(); }};
    });
    stats().StartRoutine(stats().ArrangeButterflysOnStart());
    engine.RunFor(0.4);
    EXPECT_EQ(engine.scene()->FindPath("Pink"), nullptr) << "half a second after the start";

    engine.RunFor(0.15);
    // With the character at (10, 0, 50), pink lands 40 behind along z and gold 44.
    EXPECT_EQ(Find("Pink").transform().position(), (Vector3{10, 0, 10}));
    EXPECT_EQ(Find("Gold").transform().position(), (Vector3{10, 0, 6}));
    EXPECT_EQ(engine.scene()->FindPath("Green"), nullptr) << "no green butterfly was bought";

    const auto workers = platform::FindObjectsOfType<AIWorkerBehavior>();
    // Two workers for stored counts of 2 and 1: the count is a worker's level, not a number of
    // copies. The assertion also guards the dereferences that follow.
    ASSERT_EQ(workers.size(), 2u);
    CharacterController& c = character();
    EXPECT_FALSE(c.johnWorker);
    ASSERT_TRUE(c.saraWorker);
    ASSERT_TRUE(c.adamWorker);
    EXPECT_EQ(c.saraWorker->transform().position(), (Vector3{4, 0, 40}));
    EXPECT_EQ(c.adamWorker->transform().position(), (Vector3{3, 0, 42}));
    EXPECT_EQ(c.saraWorker->speed, 4.0f + 3.0f) << "level 2 adds 3";
    EXPECT_EQ(c.adamWorker->speed, 4.0f + 2.0f);
    // Adam's level is 1 and Sara's is 2, so a label taken from the wrong worker would differ.
    EXPECT_EQ(UIManager::instance->adamButton->transform()
                  .Find("#2/#1")
                  ->object()
                  .GetComponent<platform::Text>()
                  ->text(),
              "LEVEL " + std::to_string(Preferences::GetInt("AdamWorkerCount")))
        << "the HUD shows the last placed worker's level";

    // Index 1 is Sara: her speed goes from 7 to 8, and Adam's stays at 6.
    stats().UpgradeWorker(1);
    stats().UpgradeWorker(0); // John was never hired: nothing happens
    EXPECT_EQ(c.saraWorker->speed, 8.0f);
    EXPECT_EQ(c.adamWorker->speed, 6.0f);
}
