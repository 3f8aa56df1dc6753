// The worker agent: its tour garden by garden, the claims on grass areas, the grass slowdown
// and the speed it keeps, and tours over broken content.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AgentWorld.h"
#include "platform/core/Log.h"

using agenttest::AgentWorld;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Adds a recorder of the worker's targets to the shared garden world.
class AIWorkerBehaviorTest : public AgentWorld {
protected:
    /// The targets the worker takes on, each once, until it follows the character.
    std::vector<const SceneObject*> TargetsUntilFollowing(AIWorkerBehavior& worker, float seconds) {
        std::vector<const SceneObject*> seen;
        // The condition doubles as the recorder. RunUntil evaluates it before each frame and once
        // more at the end, so a target that lasts a single frame is still caught.
        RunUntil(
            [&] {
                const SceneObject* target = worker.movePoint.get();
                // A target is compared with the last one stored, so a waypoint kept for many
                // frames is listed once, while one the worker came back to later would be listed
                // again.
                if (target && (seen.empty() || seen.back() != target)) seen.push_back(target);
                // Evaluated after the push above, so the follow point itself ends up as the last
                // entry of the list.
                return worker.followPlayer && worker.gardenCounter >= 1;
            },
            seconds);
        return seen;
    }
};

// Gives the raw pointer that movePoint.get() can be compared with; `i` must be below the group's
// waypoint count.
const SceneObject* PointOf(const SceneObject& group, int i) {
    return &group.transform().GetChild(i).object();
}

} // namespace

TEST_F(AIWorkerBehaviorTest, ToursEveryGardenInOrderThenFollowsTheCharacter) {
    SceneObject *first = nullptr, *second = nullptr;
    AIWorkerBehavior* worker = nullptr;
    StartWorld([&](platform::Scene&) {
        first = &Group(-10, 3);
        second = &Group(10, 2);
        worker = &Worker({-10, 0, -3}, 10);
    });
    ASSERT_FALSE(worker->canMove) << "it waits 0.2 s before it walks";
    EXPECT_EQ(character->aiWorkers.size(), 1u);

    const auto seen = TargetsUntilFollowing(*worker, 20);
    const std::vector<const SceneObject*> tour{PointOf(*first, 0), PointOf(*first, 1), PointOf(*first, 2),
                                               PointOf(*second, 0), PointOf(*second, 1)};
    // Five waypoints plus the follow point. This is an ASSERT because the checks below read up to
    // seen[5].
    ASSERT_GE(seen.size(), tour.size() + 1);
    EXPECT_TRUE(std::equal(tour.begin(), tour.end(), seen.begin())) << "each group's waypoints in order";
    EXPECT_EQ(seen[tour.size()], character->followPoint.get()) << "the character once every garden is done";
    EXPECT_EQ(worker->gardenCounter, 2);

    ASSERT_TRUE(RunUntil([&] { return worker->transform().position() == FollowPointAt(); }, 5));
    EXPECT_EQ(worker->transform().position(), FollowPointAt());

    // A new level sets the counter back: the tour starts over at the first garden.
    worker->gardenCounter = 0;
    // A few frames are enough for the worker to notice the lowered counter while it is still near
    // the first waypoints.
    Run(0.05f);
    EXPECT_FALSE(worker->followPlayer);
    ASSERT_TRUE(worker->movePoint);
    // The parent is compared, so whichever waypoint of the first group is the target will pass.
    EXPECT_EQ(worker->movePoint->transform().parent(), &first->transform());
}

TEST_F(AIWorkerBehaviorTest, AnAreaIsSharedOnlyWhereItAllowsIt) {
    // Another worker holds the area the worker's first garden lies in, or none does.
    struct Case {
        const char* what;
        // The setup: whether the area already has a worker, whether it admits more than one, and
        // whether the group at x = 0 is the last garden.
        bool claimedByAnother, shared, lastGarden;
        // The expected outcome. With neither movesOn nor followsCharacter set, the worker has to
        // stay with garden 0.
        bool movesOn, followsCharacter, randomCut;
    } cases[] = {
        {"free", false, false, false, false, false, false},
        {"claimed, not shared", true, false, false, true, false, false},
        {"claimed, not shared, no garden left", true, false, true, false, true, false},
        {"claimed, shared", true, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SceneObject* next = nullptr;
        AreaDataHolder* area = nullptr;
        AIWorkerBehavior* worker = nullptr;
        // Each case starts a further scene in the same engine, and StartWorld points `character`
        // and `registry` at the new one.
        StartWorld([&](platform::Scene&) {
            Group(0, 3);
            if (!c.lastGarden) next = &Group(30, 2);
            // The area reaches from z = -1 to z = 3 and so covers the group's three waypoints.
            // Coming from z = -6, the worker has to enter it to reach the first.
            area = &Area({0, 0, 1}, 4, 1, c.shared);
            area->hasWorker = c.claimedByAnother;
            worker = &Worker({0, 0, -6}, 10);
        });
        // Every entry into grass changes the speed (10 - 4 is held at 6).
        ASSERT_TRUE(RunUntil([&] { return worker->speed != 10; }, 3)) << "it walked in";

        // True in all four cases: either the other worker's claim stands, or the worker has
        // claimed the free area on entering.
        EXPECT_TRUE(area->hasWorker);
        EXPECT_EQ(worker->canRondomCut, c.randomCut);
        if (c.movesOn) {
            EXPECT_EQ(worker->movePoint.get(), PointOf(*next, 0)) << "the next garden's entry";
        }
        EXPECT_EQ(worker->followPlayer, c.followsCharacter);
        if (c.followsCharacter) {
            EXPECT_EQ(worker->movePoint.get(), character->followPoint.get());
        }
        if (!c.movesOn && !c.followsCharacter) {
            EXPECT_EQ(worker->gardenCounter, 0) << "it stays";
        }
    }
}

TEST_F(AIWorkerBehaviorTest, ComingBackIntoItsOwnAreaIsNoMeetingAnotherWorker) {
    AreaDataHolder* area = nullptr;
    AIWorkerBehavior* worker = nullptr;
    StartWorld([&](platform::Scene&) {
        Group(0, 2);
        Group(30, 1);
        area = &Area({0, 0, 0}, 4, 1);
        worker = &Worker({0, 0, -6}, 8);
    });
    auto& grass = *area->object().GetComponent<platform::BoxCollider>();
    // Lets the 0.2 s wait pass without reaching the grass. At speed 8 the worker covers at most
    // about 2.5 units, and the mower's edge starts 3.7 units from the area, so the calls below are
    // the first events it gets.
    Run(0.3f);
    worker->OnTriggerEnter(grass);
    worker->OnTriggerExit(grass);
    // The area has a worker by now, namely this one, and that must not count as a reason to leave.
    worker->OnTriggerEnter(grass);
    EXPECT_EQ(worker->gardenCounter, 0) << "its own claim does not send it on";
    EXPECT_FALSE(worker->followPlayer);
}

TEST_F(AIWorkerBehaviorTest, MeetingAnotherWorkersAreaAgainSkipsNoFurtherGarden) {
    AreaDataHolder* area = nullptr;
    AIWorkerBehavior* worker = nullptr;
    SceneObject *second = nullptr, *third = nullptr;
    StartWorld([&](platform::Scene&) {
        Group(0, 2);
        second = &Group(30, 2);
        // Makes a double skip visible: if the second entry advanced the tour again, the counter
        // would be 2 and the target would lie in this group.
        third = &Group(60, 2);
        area = &Area({0, 0, 0}, 4, 1);
        area->hasWorker = true; // another worker mows it
        worker = &Worker({0, 0, -20}, 8);
    });
    auto& grass = *area->object().GetComponent<platform::BoxCollider>();
    Run(0.3f);
    // The mower turning away at the edge leaves the area and swings back into it.
    worker->OnTriggerEnter(grass);
    worker->OnTriggerExit(grass);
    worker->OnTriggerEnter(grass);
    EXPECT_EQ(worker->gardenCounter, 1);
    EXPECT_EQ(worker->movePoint.get(), PointOf(*second, 0)) << "the second garden, not the third";
    EXPECT_NE(worker->movePoint.get(), PointOf(*third, 0));
}

TEST_F(AIWorkerBehaviorTest, GrassSlowsByItsPowerWithinSixToFifteenAndLeavingRestoresTheSpeed) {
    // The rows follow speed - (grassPower + 3), held between 6 and 15: 20 - 4 = 16 becomes 15, 8 -
    // 4 = 4 becomes 6, 12 - 4.5 = 7.5 stays, and 4 - 6.5 becomes 6. The floor therefore makes a
    // worker slower than 6 faster in grass.
    struct Case {
        float speed, grassPower, inside;
    } cases[] = {{20, 1, 15}, {8, 1, 6}, {12, 1.5f, 7.5f}, {4, 3.5f, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        AreaDataHolder* area = nullptr;
        AIWorkerBehavior* worker = nullptr;
        StartWorld([&](platform::Scene&) {
            Group(0, 2);
            area = &Area({0, 0, 1}, 4, c.grassPower);
            worker = &Worker({0, 0, -6}, c.speed);
        });
        // Through the physics: the mower's trigger, below the worker's body, tells it once.
        ASSERT_TRUE(RunUntil([&] { return worker->speed != c.speed; }, 3));
        EXPECT_FLOAT_EQ(worker->speed, c.inside);
        // The speed outside the grass is kept apart from the slowed one, so that leaving can bring
        // it back exactly.
        EXPECT_FLOAT_EQ(worker->firstSpeed, c.speed);
        worker->OnTriggerExit(*area->object().GetComponent<platform::BoxCollider>());
        EXPECT_FLOAT_EQ(worker->speed, c.speed);
    }
}

TEST_F(AIWorkerBehaviorTest, ASecondAreaSlowsAgainAndASpeedUpgradeOutlastsTheGrass) {
    AreaDataHolder *first = nullptr, *second = nullptr;
    AIWorkerBehavior* worker = nullptr;
    StartWorld([&](platform::Scene&) {
        Group(0, 2);
        first = &Area({0, 0, 0}, 4, 1);
        second = &Area({0, 0, 0}, 4, 2);
        // Far from both areas, so that no physics event mixes with the calls made by hand below.
        worker = &Worker({0, 0, -30}, 14);
    });
    Run(0.3f);
    auto& a = *first->object().GetComponent<platform::BoxCollider>();
    auto& b = *second->object().GetComponent<platform::BoxCollider>();
    worker->OnTriggerEnter(a);
    EXPECT_FLOAT_EQ(worker->speed, 10);
    // The second area works on the already slowed 10. Starting from the full 14 would give 14 - 5
    // = 9 instead of the floor.
    worker->OnTriggerEnter(b);
    EXPECT_FLOAT_EQ(worker->speed, 6) << "10 - 5, held at 6";
    worker->RaiseSpeed(1); // hired again while mowing
    // Leaving one area is enough to restore the full speed, 14 + 1 = 15, although the worker has
    // not left the other; overlapping areas are not counted.
    worker->OnTriggerExit(a);
    EXPECT_FLOAT_EQ(worker->speed, 15) << "the raise is kept past the grass";
}

TEST_F(AIWorkerBehaviorTest, AnEmptyOrMissingGardenIsSkippedWithOneWarning) {
    SceneObject* last = nullptr;
    AIWorkerBehavior* worker = nullptr;
    StartWorld([&](platform::Scene&) {
        Group(0, 0); // no waypoints
        auto& gone = Group(5, 2);
        // The group was registered before it is destroyed, so its registry entry stays behind. The
        // list then holds an empty group, a destroyed one, a null and a good one, at indices 0 to
        // 3.
        platform::Destroy(gone);
        registry->transformPoints.emplace_back(nullptr); // a garden the designers never set
        last = &Group(10, 1);
    });
    // Built after StartWorld has run its frame, so the worker first looks at the registry one
    // frame after Destroy was called.
    worker = &Worker({10, 0, -8}, 10);
    Run(0.3f);
    EXPECT_EQ(worker->gardenCounter, 3) << "straight to the last garden";
    EXPECT_EQ(worker->movePoint.get(), PointOf(*last, 0));
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 3) << "one line per broken garden";

    ASSERT_TRUE(RunUntil([&] { return worker->followPlayer; }, 5));
    EXPECT_EQ(worker->movePoint.get(), character->followPoint.get());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Warning), 3) << "said once, not every step";
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(AIWorkerBehaviorTest, WithoutAnyGardenTheWorkerFollowsTheCharacter) {
    AIWorkerBehavior* worker = nullptr;
    // No group is added, so the registry's list is empty and the worker has no tour to make.
    StartWorld([&](platform::Scene&) { worker = &Worker({5, 0, -5}, 10); });
    ASSERT_TRUE(RunUntil([&] { return worker->transform().position() == FollowPointAt(); }, 5));
    EXPECT_EQ(worker->transform().position(), FollowPointAt());
    EXPECT_EQ(platform::Log::Count(platform::LogLevel::Error), 0);
}

TEST_F(AIWorkerBehaviorTest, FollowersTakeAPlaceEachBehindTheCharacterInTheOrderTheyJoined) {
    std::vector<AIWorkerBehavior*> workers;
    std::vector<SceneObject*> places;
    StartWorld([&](platform::Scene&) {
        for (float x : {-1.5f, 1.5f}) {
            auto& place = character->followPoint->AddChild("Place");
            place.transform().SetLocalPosition({x, 0, 0});
            places.push_back(&place);
        }
        for (float x : {4.0f, 6.0f, 8.0f})
            workers.push_back(&Worker({x, 0, -10}, 10));
    });
    // Time enough for the farthest worker: from (8, -10) to the place at (-1.5, -22) is about 15.3
    // units, or 1.5 s at speed 10 after the initial wait.
    Run(3);
    // Two places for three: the third shares the first rather than standing on the follow point.
    const Vector3 expected[] = {places[0]->transform().position(), places[1]->transform().position(),
                                places[0]->transform().position()};
    for (std::size_t i = 0; i < workers.size(); ++i) {
        EXPECT_TRUE(workers[i]->followPlayer) << i;
        EXPECT_EQ(workers[i]->transform().position(), expected[i]) << i;
        EXPECT_EQ(workers[i]->distanceToCharacter, 0) << i << ": near is measured to its own place";
    }
}
