// What the workers take for granted of the garden: each garden's Area holds its tour, entered
// and left outside the grass, with rows close enough for the mower's cut to cover both beds;
// the walks between gardens cross no other garden; the workers' mowers paint but are not the
// character's; a worker hired at the station walks over to the first garden and mows it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Garden/Scripts/PositionPainter.h"
#include "_Behavioral/AITransformPointRefferer.h"
#include "_Behavioral/AIWorkerBehavior.h"
#include "_Behavioral/CharacterController.h"
#include "_Behavioral/PlayerStats.h"
#include "_Behavioral/Upgrades/CharacterUpgrade.h"
#include "content/props/Helpers.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneList.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/Preferences.h"
#include "tests/content/GardenSceneFixture.h"

// Checks the workers' tours mostly by geometry. For stages 1 to 3 it reads the groups of waypoints
// from the scene's AITransformPointRefferer, turns the box colliders of areas and beds into flat
// footprints, and compares the two with the mower's measures added. The other tests build each
// worker figure on its own, and hire John and let the engine run. LoadOn must come before the
// registry is looked up, because a load replaces the scene's objects and leaves earlier pointers
// to them stale.
class WorkerTourContentTest : public gardentest::GardenSceneFixture {
protected:
    /// The garden reloaded on stage `level`, where the workers tour that stage's gardens.
    void LoadOn(int level) {
        // Stored ahead of the load, so the new scene comes up on this stage. The frame afterwards
        // lets the scene settle before a test searches it.
        platform::Preferences::SetInt("CurrentLevel", level);
        platform::SceneList::LoadScene(2);
        engine.Frame();
    }
};
using gardentest::Footprint;
using gardentest::FootprintOf;
using platform::Vector3;

namespace {

// A worker's mower cuts 1.3 units wide and runs 0.9 ahead of it, its trigger 1 wide, 0.6 deep.
constexpr float kCut = 1.3f;
// The trigger's far edge: its centre 0.9 ahead plus half its depth of 0.6, which is 1.2 in front
// of the worker.
constexpr float kMowerReach = 0.9f + 0.3f;
// Half the trigger's width of 1, the room it takes on either side of the worker's path.
constexpr float kMowerSide = 0.5f;

// Moves all four edges outward, so testing a worker's position against the grown box stands for
// testing the mower's extent against the original one. Grown by 1.2, a box gets 2.4 longer on each
// axis.
Footprint Grown(Footprint f, float by) { return {f.minX - by, f.maxX + by, f.minZ - by, f.maxZ + by}; }

// World positions in child order, which is the order of the tour: the first is the entry, the last
// the exit, the ones between lie in the grass. Callers take front() and back(), so the group must
// not be empty.
std::vector<Vector3> Points(const platform::SceneObject& group) {
    std::vector<Vector3> points;
    for (int i = 0; i < group.transform().childCount(); ++i)
        points.push_back(group.transform().GetChild(i).position());
    return points;
}

} // namespace

TEST_F(WorkerTourContentTest, EachGardenIsEnteredAndLeftOutsideItsGrassAndEveryBedIsCovered) {
    for (int stage : {1, 2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        LoadOn(stage);
        const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
        ASSERT_NE(registry, nullptr);
        ASSERT_EQ(registry->transformPoints.size(), 3u) << "one group per garden of the stage";
        for (const auto& group : registry->transformPoints) {
            ASSERT_TRUE(group);
            SCOPED_TRACE(group->transform().parent()->object().name());
            const platform::Transform& garden = *group->transform().parent();
            // The child order is fixed: child 0 is the Area with the waypoints, children 1 and 2
            // are the beds read below.
            EXPECT_EQ(&garden.GetChild(0).object(), group.get()) << "the group is the garden's Area";
            const Footprint area = FootprintOf(*group->GetComponent<platform::BoxCollider>());
            const auto points = Points(*group);
            // Entry, exit and at least two waypoints in the grass between them. It also guards
            // front() and back().
            ASSERT_GE(points.size(), 4u);
            for (const Vector3& way : {points.front(), points.back()})
                EXPECT_FALSE(Grown(area, kMowerReach).Contains(way)) << "entry and exit clear of the grass";
            for (std::size_t i = 1; i + 1 < points.size(); ++i)
                EXPECT_TRUE(area.Contains(points[i])) << "waypoint " << i << " in the grass";

            for (int bed : {1, 2}) {
                const Footprint patch =
                    FootprintOf(*garden.GetChild(bed).object().GetComponent<platform::BoxCollider>());
                // The rows are the z values of the inner waypoints that fall within this bed;
                // those in the other bed are left out.
                std::vector<float> rows;
                for (std::size_t i = 1; i + 1 < points.size(); ++i) {
                    if (points[i].z > patch.minZ && points[i].z < patch.maxZ) rows.push_back(points[i].z);
                }
                std::sort(rows.begin(), rows.end());
                // A row walked from end to end gives the same z twice. unique drops only
                // neighbours that are equal, so the sort has to come first.
                rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
                ASSERT_FALSE(rows.empty()) << "bed " << bed;
                // A cut reaches 0.65 to either side of its row. Rows at z 0.6 and 1.8 would cover
                // -0.05 to 2.45, enough for a bed from 0 to 2.4, and their gap of 1.2 leaves no
                // stripe at a cut of 1.3.
                EXPECT_LE(rows.front() - kCut / 2, patch.minZ) << "the first row reaches the bed's edge";
                EXPECT_GE(rows.back() + kCut / 2, patch.maxZ) << "the last row reaches the other edge";
                for (std::size_t r = 1; r < rows.size(); ++r)
                    EXPECT_LE(rows[r] - rows[r - 1], kCut) << "no stripe left between rows";
            }
        }
    }
}

TEST_F(WorkerTourContentTest, TheWalkFromOneGardenToTheNextCrossesNoGarden) {
    for (int stage : {1, 2, 3}) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        LoadOn(stage);
        const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
        ASSERT_NE(registry, nullptr);
        // Each area is grown by the mower's side, so a worker's position outside the box means the
        // mower's flank is clear of the grass. The two gardens a walk joins are tested as well, so
        // its ends must lie clear of them too.
        std::vector<Footprint> areas;
        for (const auto& group : registry->transformPoints)
            areas.push_back(Grown(FootprintOf(*group->GetComponent<platform::BoxCollider>()), kMowerSide));
        // Entering a garden on the way claims it, and one claimed by another worker sends this one on.
        // The mower runs ahead along the walk, so only its side must stay clear.
        for (std::size_t g = 0; g + 1 < registry->transformPoints.size(); ++g) {
            const Vector3 from = Points(*registry->transformPoints[g]).back();
            const Vector3 to = Points(*registry->transformPoints[g + 1]).front();
            // Samples the straight line in steps of a fiftieth: a walk of ten units is looked at
            // every 0.2 units.
            for (float t = 0; t <= 1; t += 0.02f) {
                const Vector3 at = from + (to - from) * t;
                for (const Footprint& area : areas)
                    EXPECT_FALSE(area.Contains(at)) << "garden " << g << " to " << g + 1 << " at " << t;
            }
        }
    }
}

// No frame runs after Instantiate, so the animator reference must already be set once the figure
// is built. "Mower" is the name of the child looked up here, while the tag of the same spelling is
// what neither child nor worker may carry.
TEST_F(WorkerTourContentTest, AWorkersMowerPaintsButIsNotTheCharacters) {
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        auto& worker =
            platform::Instantiate(WorkerFigure(kind), {40, 0, 40}, platform::Quaternion{1, 0, 0, 0});
        const auto* agent = worker.GetComponent<AIWorkerBehavior>();
        ASSERT_NE(agent, nullptr);
        EXPECT_NE(agent->_aiAnim.get(), nullptr) << "the rig two levels down walks and idles";
        ASSERT_NE(worker.GetComponent<platform::Rigidbody>(), nullptr)
            << "its mower's trigger needs the body";
        auto* mower = worker.transform().Find("Mower");
        ASSERT_NE(mower, nullptr);
        EXPECT_NE(mower->object().GetComponent<PositionPainter>(), nullptr);
        EXPECT_FALSE(mower->object().CompareTag("Mower")) << "turners and bales answer the character only";
        EXPECT_FALSE(worker.CompareTag("Mower"));
        EXPECT_FALSE(worker.CompareTag("Player"));
    }
}

TEST_F(WorkerTourContentTest, JohnHiredAtTheWorkerStationWalksToTheFirstGardenAndMowsIt) {
    // The money is stored before the load, so the scene starts with it.
    platform::Preferences::SetInt("TotalCoin", 1000);
    platform::SceneList::LoadScene(2);
    engine.RunFor(1.0);
    auto* character = platform::FindObjectOfType<CharacterController>();
    auto* station = engine.scene()->FindPath("WorkerStation/Zone");
    ASSERT_TRUE(character && station && PlayerStats::instance);
    // Set by hand because the character never walks to the station in this test. johnWorker is
    // asserted before another frame runs, so HireWorker has to fill it within the call.
    character->characterUpgrade = station->GetComponent<CharacterUpgrade>(); // as its dwell leaves it
    PlayerStats::instance->HireWorker(0);
    ASSERT_TRUE(character->johnWorker);
    const auto* registry = platform::FindObjectOfType<AITransformPointRefferer>();
    const Footprint first = FootprintOf(*registry->transformPoints[0]->GetComponent<platform::BoxCollider>());

    // The time is bounded on both sides: long enough for John to cross from the station and spawn
    // bales, short enough that he is still in the first garden. A change to his speed or to the
    // tour can call for another value.
    engine.RunFor(8.0);
    EXPECT_TRUE(first.Contains(character->johnWorker->transform().position())) << "mowing the first garden";
    const auto& lines = platform::Log::Lines();
    EXPECT_GT(std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.text == "CIMMM"; }), 0)
        << "his bales spawn";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 0);
}
