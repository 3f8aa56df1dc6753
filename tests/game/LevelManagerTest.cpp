/*
 * Follows LevelManager from the stored counters to the placed house and through its quests. The
 * fixture builds five house templates whose quests write to `trace`, and StartScene assembles a
 * game scene around them and runs one frame. Raising the game start event then places a level, and
 * the quests begin and advance after delays, so the tests step time and compare the trace.
 * Counters must be stored before the scene starts, because that is when they are read and
 * normalised.
 */
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "GameTestSupport.h"
#include "QuestManager.h"
#include "_Behavioral/LevelQuests.h"
#include "_Managers/LevelManager.h"
#include "_Managers/UIManager.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/store/Preferences.h"
#include "platform/ui/Text.h"

using platform::Preferences;

namespace {

std::vector<std::string> trace;

// Logs the start and end of a quest by its text. Starting still runs the real quest code, while
// ending is recorded and goes no further.
struct RecordingQuest : QuestManager {
    void StartQuest() override {
        trace.push_back("start " + questText);
        QuestManager::StartQuest();
    }
    void EndQuest() override { trace.push_back("end " + questText); }
};

// Five house levels "House0" … "House4", each with three quests "Hn.Q0" … "Hn.Q2".
std::array<platform::Template, 5> MakeHouses() {
    std::array<platform::Template, 5> houses;
    for (int h = 0; h < 5; ++h) {
        // The house number is captured by value because the build function runs when the level is
        // placed, long after this loop has ended.
        houses[h] = {.name = "House" + std::to_string(h), .build = [h](platform::SceneObject& root) {
                         auto& levelQuests = root.AddComponent<LevelQuests>();
                         for (int q = 0; q < 3; ++q) {
                             auto& quest =
                                 root.AddChild("Q" + std::to_string(q)).AddComponent<RecordingQuest>();
                             quest.questText = "H" + std::to_string(h) + ".Q" + std::to_string(q);
                             // The order of insertion is the order of play, so Q0 is the quest
                             // that opens the level.
                             levelQuests.quests.emplace_back(&quest);
                         }
                     }};
    }
    return houses;
}

class LevelManagerTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        trace.clear();
    }

    /// A game scene with the flow objects, a level canvas, the level manager and (with `hud`) a
    /// HUD whose quest group is child 5 of its panels; started and run for one frame.
    LevelManager& StartScene(std::size_t levelCount = 5, bool hud = false) {
        // The builder runs inside Start and could run again on a reload, after the parameters are
        // gone, so they are captured by value. `levelCount` must not exceed 5, the number of house
        // templates.
        AddScenes(3, [this, levelCount, hud](platform::Scene& scene) {
            BuildFlowObjects(scene);
            if (hud) {
                auto& hudObject = scene.CreateObject("HUD");
                auto& ui = hudObject.AddComponent<UIManager>();
                auto& panels = hudObject.AddChild("InGame");
                // Seven panels are made and only number 5 begins hidden, so a test can see it
                // being switched on.
                for (int i = 0; i < 7; ++i)
                    panels.AddChild("Panel" + std::to_string(i)).SetActive(i != 5);
                ui.inGameParent = &panels.transform();
                ui.questText = &hudObject.AddChild("Caption").AddComponent<platform::Text>();
            }
            auto& canvas = scene.CreateObject("LevelCanvas");
            auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
            for (std::size_t i = 0; i < levelCount; ++i)
                levels.levelItems.push_back({.levelObject = {&houses[i]}});
            levels.levelCanvas = &canvas.transform();
        });
        engine.Start(2);
        // One frame lets the components finish starting before the caller looks at them.
        engine.Frame();
        return *platform::FindObjectOfType<LevelManager>();
    }

    // Finds placed levels by their LevelQuests component among the scene roots. A level put under
    // a parent would not be counted.
    [[nodiscard]] std::vector<platform::SceneObject*> PlacedLevels() const {
        std::vector<platform::SceneObject*> placed;
        for (auto* root : engine.scene()->roots()) {
            if (root->GetComponent<LevelQuests>()) placed.push_back(root);
        }
        return placed;
    }

    std::array<platform::Template, 5> houses = MakeHouses();
};

} // namespace

TEST_F(LevelManagerTest, CountersAreNormalisedAndPickTheHouseLevel) {
    // An empty optional means that the key is absent: from the store before the start, or, for
    // `storedGame`, after it.
    struct Case {
        const char* what;
        std::optional<int> currentLevel, gameLevel;
        std::size_t items;
        int expectedCurrent, expectedGame;
        std::optional<int> storedGame;
        const char* placed;
    };
    // A game level equal to or above the item count becomes 1, not 0: 5 with five items gives 1,
    // while 4 is still the last valid index. A current level of 0 is raised to 1, and other values
    // stay as they are.
    for (const Case& c : std::vector<Case>{
             {"first run", {}, {}, 5, 1, 0, {}, "House0"},
             {"beyond the last item", 3, 5, 5, 3, 1, 1, "House1"},
             {"the last item", 2, 4, 5, 2, 4, 4, "House4"},
             {"a counter of 0 again", 0, 1, 2, 1, 1, 1, "House1"},
             {"two items wrap to 1", 1, 2, 2, 1, 1, 1, "House1"},
         }) {
        SCOPED_TRACE(c.what);
        // Each row gets an engine of its own. Its counters are written between building the engine
        // and starting the scene.
        platform::Engine local;
        EventManager::ClearAll();
        if (c.currentLevel) Preferences::SetInt("CurrentLevel", *c.currentLevel);
        if (c.gameLevel) Preferences::SetInt("GameLevel", *c.gameLevel);
        for (int i = 0; i < 3; ++i) {
            local.scenes().Add("S", [&](platform::Scene& scene) {
                auto& levels = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
                for (std::size_t l = 0; l < c.items; ++l)
                    levels.levelItems.push_back({.levelObject = {&houses[l]}});
            });
        }
        local.Start(2);
        local.Frame();
        auto& levels = *platform::FindObjectOfType<LevelManager>();
        EXPECT_EQ(levels.currentLevel, c.expectedCurrent);
        EXPECT_EQ(levels.gameLevel, c.expectedGame);
        EXPECT_EQ(Preferences::GetInt("CurrentLevel", -1), c.expectedCurrent);
        // On a first run the field reads 0 but the key stays unwritten, so its presence is checked
        // apart from its value.
        EXPECT_EQ(Preferences::HasKey("GameLevel"), c.storedGame.has_value());
        if (c.storedGame) {
            EXPECT_EQ(Preferences::GetInt("GameLevel", -1), *c.storedGame);
        }

        EventManager::GameStartEvent();
        const auto& roots = local.scene()->roots();
        // The house is created last, which makes it the last root of the scene.
        EXPECT_EQ(roots.back()->name(), c.placed);
    }
}

TEST_F(LevelManagerTest, GameStartTellsTheSDKTheGardenLevelAndPlacesTheLevel) {
    // The two counters differ on purpose: 3 must reach the SDK and 1 must pick the house, so
    // mixing them up would fail.
    Preferences::SetInt("CurrentLevel", 3);
    Preferences::SetInt("GameLevel", 1);
    LevelManager& levels = StartScene();
    ASSERT_TRUE(PlacedLevels().empty()) << "nothing is placed before the game starts";
    // Clearing here ensures that the message found below comes from the game start and not from
    // loading the scene.
    platform::Log::Clear();

    EventManager::GameStartEvent();
    EXPECT_TRUE(platform::Log::Contains("sdk: level started regular 3"))
        << "the garden counter, not the house level";
    const auto placed = PlacedLevels();
    ASSERT_EQ(placed.size(), 1u);
    platform::Transform& level = placed[0]->transform();
    EXPECT_EQ(placed[0]->name(), "House1");
    EXPECT_EQ(level.parent(), nullptr);
    EXPECT_EQ(level.position(), (platform::Vector3{0.0f, -0.3f, 0.0f}));
    EXPECT_EQ(level.rotation(), platform::Math::Identity());
    ASSERT_EQ(levels.quests.size(), 3u);
    EXPECT_EQ(levels.quests[0]->questText, "H1.Q0");

    // 0.6 s covers both half-second waits, the shrinking of the canvas and the delay of the first
    // quest.
    engine.RunFor(0.6);
    EXPECT_EQ(levels.levelCanvas->localScale(), platform::Math::Zero) << "the canvas shrinks away in 0.5 s";
    EXPECT_EQ(trace, (std::vector<std::string>{"start H1.Q0"})) << "the first quest starts 0.5 s later";

    EventManager::GameStartEvent();
    EXPECT_EQ(PlacedLevels().size(), 2u) << "every raise places one more level object";
}

TEST_F(LevelManagerTest, TheFirstQuestWaitsHalfASecond) {
    StartScene();
    EventManager::GameStartEvent();
    engine.RunFor(0.45);
    EXPECT_TRUE(trace.empty());
    engine.RunFor(0.1);
    EXPECT_EQ(trace, (std::vector<std::string>{"start H0.Q0"}));
}

TEST_F(LevelManagerTest, EachAdvanceEndsOneQuestAndStartsTheNextUntilTheLast) {
    LevelManager& levels = StartScene();
    EventManager::GameStartEvent();
    engine.RunFor(0.6);
    // The numbers are the trace lengths before each advance takes effect. The first two advances
    // add an end and a start (1 to 3 to 5), the third adds only an end (6), and the fourth adds
    // nothing.
    for (std::size_t before : {1u, 3u, 5u, 6u}) {
        levels.StartNextQuest();
        engine.RunFor(0.95);
        EXPECT_EQ(trace.size(), before) << "an advance waits 1 s";
        engine.RunFor(0.1);
    }
    EXPECT_EQ(trace, (std::vector<std::string>{"start H0.Q0", "end H0.Q0", "start H0.Q1", "end H0.Q1",
                                               "start H0.Q2", "end H0.Q2"}))
        << "the fourth advance ends nothing further and starts nothing";
    // The index comes to rest at the number of quests, one past the last.
    EXPECT_EQ(levels.questNumber, 3);
}

TEST_F(LevelManagerTest, WithAHudTheQuestGroupAndCaptionAreShown) {
    StartScene(5, true);
    UIManager& hud = *UIManager::instance;
    platform::SceneObject& questGroup = hud.inGameParent->GetChild(5).object();
    ASSERT_FALSE(questGroup.activeSelf());
    EventManager::GameStartEvent();
    // The caption is filled when the first quest starts, so the run has to go past that delay.
    engine.RunFor(0.6);
    EXPECT_TRUE(questGroup.activeSelf());
    EXPECT_EQ(hud.questText->text(), "H0.Q0");
}

TEST_F(LevelManagerTest, ADisabledLevelManagerNoLongerOpensLevels) {
    LevelManager& levels = StartScene();
    levels.SetEnabled(false);
    EventManager::GameStartEvent();
    EXPECT_TRUE(PlacedLevels().empty());
}

TEST_F(LevelManagerTest, MissingLevelContentIsLoggedAndNothingIsPlaced) {
    // With no items even a game level of 0 is out of range and wraps to 1, which is also no valid
    // index, so the lookup at game start has to fail.
    LevelManager& levels = StartScene(0);
    EXPECT_EQ(levels.gameLevel, 1) << "the wrap of an empty list";
    platform::Log::Clear();
    EventManager::GameStartEvent();
    EXPECT_TRUE(PlacedLevels().empty());
    EXPECT_TRUE(platform::Log::Contains("LevelManager (LevelManager): there is no level item 1 (it has 0)",
                                        platform::LogLevel::Error));
    // Runs beyond the canvas and quest delays, so that any work still scheduled without a level
    // would get its turn.
    engine.RunFor(1.0);
}

TEST_F(LevelManagerTest, CurrentLevelItemFollowsTheGardenCounter) {
    // Game level 4 wraps to 1 with three items, so getting House2 shows that the lookup uses the
    // current level instead.
    Preferences::SetInt("CurrentLevel", 2);
    Preferences::SetInt("GameLevel", 4);
    LevelManager& levels = StartScene(3);
    ASSERT_NE(levels.GetCurrentLevelItem(), nullptr);
    EXPECT_EQ(levels.GetCurrentLevelItem()->levelObject[0]->name, "House2");
    // Three items end at index 2, so 3 is the first index that yields null.
    levels.currentLevel = 3;
    EXPECT_EQ(levels.GetCurrentLevelItem(), nullptr) << "past the list";
}
