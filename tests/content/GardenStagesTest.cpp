// The three garden stages on the one lawn, and the load that shows the stage of the save:
// each stage's gardens pay its bales at its share, slow by its grass power and fill the grass
// goal of 48 exactly; a save on the meadow or the orchard starts there, with the other stages
// hidden, the workers touring that stage and its grass the one measured.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Garden/Scripts/AreaDataHolder.h"
#include "Garden/Scripts/GrassPatchActivator.h"
#include "Garden/Scripts/PercentageChecker.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/GemBehavior.h"
#include "_Behavioral/GrassMonetTurner.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/StackManager.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "_Managers/SceneSystem.h"
#include "content/scenes/ChapterDirector.h"
#include "content/scenes/GardenScenery.h"
#include "content/scenes/GardenStage.h"
#include "platform/app/Engine.h"
#include "platform/app/StandardModules.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/store/Preferences.h"
#include "tests/content/GardenSceneFixture.h"
#include "tests/support/GameRun.h"

using gardentest::Footprint;
using gardentest::FootprintOf;
using platform::Preferences;
using platform::SceneObject;

namespace {

// What one stage is expected to hold. The arrays are indexed by garden, in the order in which the
// registry lists the gardens of that stage.
struct StageCase {
    int level;
    const char* bales[3];
    float grassPower[3];
    // The share of a bed that pays one bale, so a bed pays 1 / cutCounter of them: 20 at 0.05 and
    // 25 at 0.04.
    float cutCounter;
    int gems;
};

// Grass power grows by one from garden to garden and by one from stage to stage, so the second
// garden of a stage is as hard as the first of the next.
constexpr StageCase kStages[] = {
    {1, {"GreenDollar", "GreenDollar", "Gold"}, {1.5f, 2.5f, 3.5f}, 0.05f, 3},
    {2, {"GreenDollar", "Gold", "Gold"}, {2.5f, 3.5f, 4.5f}, 0.05f, 5},
    {3, {"Gold", "Gold", "Gem"}, {3.5f, 4.5f, 5.5f}, 0.04f, 7},
};

class GardenStagesTest : public gardentest::GardenSceneFixture {
protected:
    /// Reloads the garden on a save whose "CurrentLevel" is `level`, a second into play.
    void LoadOn(int level) {
        // Stored before the load, because the stage to show is picked while the scene comes up.
        Preferences::SetInt("CurrentLevel", level);
        // SetUp has already started this scene once, so this is a reload. Pointers taken before it
        // belong to the old scene and have to be looked up again.
        platform::SceneList::LoadScene(2);
        engine.RunFor(1.0);
    }

    // Finds stages by name, hidden ones included, which the visibility checks rely on. Levels run
    // from 0, the entry, to 3.
    [[nodiscard]] SceneObject& Stage(int level) const {
        SceneObject* stage = engine.scene()->FindPath("Stage" + std::to_string(level));
        EXPECT_NE(stage, nullptr) << level;
        return *stage;
    }

    /// The bale a garden's front patch makes: its template built once, for its tag.
    [[nodiscard]] std::string BaleOf(const SceneObject& garden) const {
        // Child 1 is the first bed, after the Area at 0; the order of children is checked where
        // the gardens are walked through below.
        const auto* activator = garden.transform().GetChild(1).object().GetComponent<GrassPatchActivator>();
        // "none" matches no tag in the table, so a bed without a template fails with a readable
        // message instead of a crash.
        if (!activator || !activator->grass.build) return "none";
        // The tag exists only on a built object. The bale is set down at (60, 60), well away from
        // the gardens, so that it touches nothing in play.
        SceneObject& bale = platform::Instantiate(activator->grass, {60, 0, 60}, platform::Math::Identity());
        // Copied before the object is destroyed.
        const std::string tag = bale.tag();
        platform::Destroy(bale);
        return tag;
    }
};

} // namespace

TEST_F(GardenStagesTest, EachStagesGardensPayItsBalesAtItsShareAndFillTheGrassGoal) {
    // Each pass reloads the scene in the same engine, so a stage must also come up correctly after
    // another one has been shown.
    for (const StageCase& stage : kStages) {
        SCOPED_TRACE("stage " + std::to_string(stage.level));
        LoadOn(stage.level);
        const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
        ASSERT_NE(registry, nullptr);
        ASSERT_EQ(registry->gardenTransforms.size(), 4u) << "entries for the entry and the three stages";
        // Entry 0 is the entry area, which lets the level serve as the index without an offset.
        const auto& gardens = registry->gardenTransforms[static_cast<std::size_t>(stage.level)].gardens;
        ASSERT_EQ(gardens.size(), 3u);
        for (int g = 0; g < 3; ++g) {
            const SceneObject& garden = *gardens[static_cast<std::size_t>(g)];
            SCOPED_TRACE(garden.Path());
            EXPECT_EQ(garden.transform().parent(), &Stage(stage.level).transform());
            // The children are reached by position below, so their number is fixed first. Sixteen
            // turners in each of three gardens make the goal of 48.
            ASSERT_EQ(garden.transform().childCount(), 5 + 16) << "Area, two beds, Spots, Border, 16 turners";
            const auto* area = garden.transform().GetChild(0).object().GetComponent<AreaDataHolder>();
            ASSERT_NE(area, nullptr);
            EXPECT_FLOAT_EQ(area->grassPower, stage.grassPower[g]);
            EXPECT_FALSE(area->canWorkMoreThanOnce);
            for (int bed : {1, 2}) {
                const auto* checker =
                    garden.transform().GetChild(bed).object().GetComponent<PercentageChecker>();
                ASSERT_NE(checker, nullptr);
                EXPECT_FLOAT_EQ(checker->cutCounter, stage.cutCounter);
            }
            EXPECT_EQ(BaleOf(garden), stage.bales[g]);
        }
        auto* character = platform::FindObjectOfType<CharacterController>();
        ASSERT_NE(character, nullptr);
        character->SetLevelEndPercentage();
        EXPECT_EQ(character->levelEndPercentageChecker, 48.0f) << "the grass quest's goal";
        // A search that also turned up the hidden stages would find 3 x 48 = 144.
        EXPECT_EQ(platform::FindObjectsOfType<GrassMonetTurner>().size(), 48u) << "only this stage's turners";
        EXPECT_EQ(platform::FindObjectsOfType<GemBehavior>().size(), static_cast<std::size_t>(stage.gems));
    }
}

TEST_F(GardenStagesTest, EveryStageHasABaleSpotForEveryBaleABedPays) {
    for (const StageCase& stage : kStages) {
        SCOPED_TRACE("stage " + std::to_string(stage.level));
        LoadOn(stage.level);
        const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
        for (const auto& garden : registry->gardenTransforms[static_cast<std::size_t>(stage.level)].gardens) {
            // Child 3 is Spots, with one child for each bed and the bale places beneath that.
            const platform::Transform& spots = garden->transform().GetChild(3);
            // The 0.01 absorbs float rounding in the division. At a share of 0.05 the limit is
            // 19.99, so 20 places pass and 19 do not; at 0.04 it takes 25.
            for (int bed = 0; bed < spots.childCount(); ++bed)
                EXPECT_GE(static_cast<float>(spots.GetChild(bed).childCount()),
                          1.0f / stage.cutCounter - 0.01f);
        }
    }
}

TEST_F(GardenStagesTest, ASaveOnALaterStageStartsThereWithTheOthersHidden) {
    for (int level : {2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(level));
        LoadOn(level);
        // Goes through all four, the entry included, so exactly one stage may be showing.
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(Stage(other).activeSelf(), other == level) << "stage " << other;
        const auto* director = platform::FindObjectOfType<ChapterDirector>();
        ASSERT_NE(director, nullptr);
        EXPECT_EQ(director->shownStage(), level);

        const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
        ASSERT_EQ(registry->transformPoints.size(), 3u);
        for (const auto& group : registry->transformPoints) {
            ASSERT_TRUE(group);
            // Looks at the parents too, so a tour left pointing into a hidden stage fails even if
            // its own object is switched on.
            EXPECT_TRUE(group->activeInHierarchy()) << "the tour is the stage's own";
            // A group sits in a garden and the garden in the stage, hence two steps up.
            EXPECT_EQ(group->transform().parent()->parent(), &Stage(level).transform());
        }
        // Every patch measured is one of the stage's: the others sleep with their stage.
        const auto checkers = platform::FindObjectsOfType<PercentageChecker>();
        // Three gardens with two beds each.
        EXPECT_EQ(checkers.size(), 6u);
        for (const PercentageChecker* checker : checkers)
            EXPECT_TRUE(checker->transform().IsChildOf(Stage(level).transform())) << checker->object().Path();

        const PlayerStats* stats = PlayerStats::instance.get();
        ASSERT_TRUE(stats && stats->grassInteractionArea);
        ASSERT_EQ(stats->grassAreaHolders.size(), 4u);
        // The interaction area is a separate transform, so it is compared with the stage's holder
        // by position, not by identity.
        EXPECT_EQ(stats->grassInteractionArea->position(),
                  stats->grassAreaHolders[static_cast<std::size_t>(level)]->position());
    }
}

TEST_F(GardenStagesTest, AWorkerHiredOnTheOrchardMowsItsFirstGardenIntoGoldBales) {
    // The coins are in the save before the load, so the scene comes up with them.
    Preferences::SetInt("TotalCoin", 1000);
    LoadOn(3);
    auto* character = platform::FindObjectOfType<CharacterController>();
    auto* station = engine.scene()->FindPath("WorkerStation/Zone");
    ASSERT_TRUE(character && station && PlayerStats::instance);
    // Nobody walks to the station in this test, so its upgrade is handed to the character before
    // the hiring.
    character->characterUpgrade = station->GetComponent<CharacterUpgrade>();
    PlayerStats::instance->HireWorker(0);
    ASSERT_TRUE(character->johnWorker);
    const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
    // The first tour group carries a box collider as well, and its footprint on the ground is the
    // area the worker has to be in.
    const Footprint first = FootprintOf(*registry->transformPoints[0]->GetComponent<platform::BoxCollider>());

    // Time for the worker to reach the garden and cut enough of it to make at least one bale.
    engine.RunFor(8.0);
    EXPECT_TRUE(first.Contains(character->johnWorker->transform().position()));
    const auto bales = platform::FindObjectsOfType<StackManager>();
    ASSERT_FALSE(bales.empty()) << "his cut is measured";
    // Gold is what the table lists for the first garden of stage 3; a single bale of another kind
    // would mean that he mowed elsewhere or that the bed has the wrong template.
    for (const StackManager* bale : bales)
        EXPECT_EQ(bale->object().tag(), "Gold") << "the orchard's first garden pays gold";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}

TEST(ChapterDirectorStage, ACounterWithoutAStageShowsTheFirstLawn) {
    // The 4 is the number of stages with the entry, so 1 to 3 are shown as stored, while 0, 4 and
    // -1 all fall back to 1. Only the first entry spells out std::pair; the others take their type
    // from it.
    for (auto [stored, shown] : {std::pair{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 1}, {-1, 1}})
        EXPECT_EQ(ChapterDirector::StageFor(stored, 4), shown) << stored;
}

TEST_F(GardenStagesTest, TheTutorialRunsUntilTheOpeningGuideHasPointedAtTheUpgradeStation) {
    // The reload inside the loop matters: each value of the key is stored first and then seen by a
    // newly loaded scene.
    for (auto [firstPlayer, tutorial] : {std::pair{0, true}, {1, false}}) {
        SCOPED_TRACE(firstPlayer);
        Preferences::SetInt("FirstPlayer", firstPlayer);
        LoadOn(1);
        // Fetched after the load, as the instance of the previous pass went with its scene.
        const SceneSystem* flow = SceneSystem::instance.get();
        ASSERT_NE(flow, nullptr);
        EXPECT_EQ(flow->hasTutorial, tutorial);
        EXPECT_EQ(flow->isTutorial, tutorial);
    }
}

// Builds the stages in a scene of their own, without the managers and the character, and checks
// what the builder returns. It does not use the fixture, so it sets up log and engine itself.
TEST(GardenStageBuild, EveryStageHasItsAnchorTourExitGateAndEndPoint) {
    platform::Log::SetEcho(false);
    platform::Engine engine;
    platform::AddStandardModules(engine);
    GardenStage built;
    // The builder runs when the scene is started, so `built` stays empty until then. It is
    // captured by reference and must stay in place for as long as the scene may be built.
    engine.scenes().Add("Stages", [&built](platform::Scene& scene) {
        // The scenery comes first because the entry's exit gate is part of it.
        BuildGardenScenery(scene);
        built = BuildGardenStage(scene);
    });
    engine.Start(0);
    engine.Frame();
    ASSERT_EQ(built.stages.size(), 4u);
    ASSERT_EQ(built.grassAnchors.size(), 4u);
    ASSERT_EQ(built.waypointGroups.size(), 4u);
    ASSERT_EQ(built.exitGates.size(), 4u);
    ASSERT_EQ(built.endLevelPoints.size(), 4u);
    EXPECT_TRUE(built.waypointGroups[0].empty()) << "nothing to mow at the entry";
    for (std::size_t level = 0; level < 4; ++level) {
        SCOPED_TRACE(level);
        // The position in each list is the level, so the same index picks the stage, its anchor,
        // its gate and its end point.
        const platform::Transform& stage = built.stages[level]->transform();
        ASSERT_NE(built.grassAnchors[level], nullptr);
        EXPECT_TRUE(built.grassAnchors[level]->IsChildOf(stage));
        ASSERT_NE(built.endLevelPoints[level], nullptr);
        EXPECT_TRUE(built.endLevelPoints[level]->transform().IsChildOf(stage));
        const StageExitGate& gate = built.exitGates[level];
        ASSERT_TRUE(gate.rightGate && gate.leftGate) << "both wings";
        if (level == 0) continue; // the front gate belongs to the scenery every stage shares
        EXPECT_TRUE(gate.rightGate->transform().IsChildOf(stage));
        // The sign is looked up on the parent of the right wing, so both wings have to hang under
        // the same one.
        EXPECT_EQ(gate.rightGate->transform().parent(), gate.leftGate->transform().parent());
        EXPECT_NE(gate.rightGate->transform().parent()->Find("Sign"), nullptr)
            << "on the right wing's parent";
        for (const SceneObject* wing : {gate.rightGate, gate.leftGate}) {
            const auto* box = wing->GetComponent<platform::BoxCollider>();
            ASSERT_NE(box, nullptr) << "a closed wing is solid";
            // A trigger would report the character and let it walk through.
            EXPECT_FALSE(box->isTrigger());
        }
        ASSERT_EQ(built.waypointGroups[level].size(), 3u);
        for (const auto& group : built.waypointGroups[level])
            EXPECT_TRUE(group && group->transform().IsChildOf(stage));
    }
}

// Plays the whole chain from cutting to the bank and judges it by the saved coins and the log, not
// by objects in the scene.
TEST(OrchardScenario, AStripOfTheFirstOrchardGardenPaysGoldAtTheBank) {
    const auto run = testsupport::PlayGameScenario(testsupport::ShippedScenario("orchard.txt"));
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.printed.size(), 2u) << "the stage's probe and the dump";
    EXPECT_EQ(run.printed[0]["active"], true);
    const auto& prefs = run.printed.back()["prefs"];
    const int coins = prefs["TotalCoin"].get<int>();
    const auto& lines = platform::Log::Lines();
    // Each bale made logs this exact text once, so the count of matching lines is the number of
    // bales.
    const auto made =
        std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "CIMMM"; });
    // With no bales at all the comparison below would say nothing about their price.
    ASSERT_GT(made, 0);
    // Green bales, at 25, could never pay more than 25 each of all that were made.
    EXPECT_GT(coins, 25 * made) << "gold bales at 50";
    // An odd number of green bales among the gold would leave 25 over.
    EXPECT_EQ(coins % 50, 0);
    EXPECT_EQ(prefs["CurrentLevel"], 3);
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}
