// Figures: the time of one physics step in a garden-sized scene — 500 trigger volumes (grass
// patches, zones, slots), 5 moving bodies (the character and the workers, driven by velocity)
// and 40 static solids (walls, props) — with the callbacks it produces; and the same step
// without the 500 triggers, so the difference is what the trigger volumes cost; and that step
// with 16 hinged doors swinging on their motors against their limits, so the difference is what
// a hinge costs, its hold on the pivot and limits after the step included.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/routine/RoutineScheduler.h"

namespace {

using namespace platform;

/// Listens to every trigger and collision callback, as gameplay zones do, and does nothing.
struct Zone : Component {
    void OnTriggerEnter(Collider&) override {}
    void OnTriggerStay(Collider&) override {}
    void OnTriggerExit(Collider&) override {}
};

class Garden {
public:
    explicit Garden(bool withTriggers, int doorCount = 0) {
        Log::SetEcho(false);
        Time::fixedDeltaTime = 0.02f;
        Scene::SetActive(&scene);
        RoutineScheduler::SetCurrent(&scheduler);
        if (withTriggers) {
            // 25 × 20 patches of 1.8 m on a 2 m grid: a 50 m × 40 m garden.
            for (int i = 0; i < 500; ++i) {
                SceneObject& patch = SceneObject::Create("Patch" + std::to_string(i));
                patch.transform().SetPosition({(i % 25) * 2.0f, 0, (i / 25) * 2.0f});
                patch.AddComponent<Zone>();
                patch.AddComponent<BoxCollider>({.size = {1.8f, 1, 1.8f}, .isTrigger = true});
            }
        }
        for (int i = 0; i < 40; ++i) { // walls along the garden's edge, off the walkers' paths
            SceneObject& wall = SceneObject::Create("Wall" + std::to_string(i));
            const float along = (i % 20) * 2.5f;
            wall.transform().SetPosition(i < 20 ? Vector3{along, 0.5f, -3} : Vector3{along, 0.5f, 41});
            wall.AddComponent<BoxCollider>({.size = {2, 1, 0.5f}});
        }
        for (int i = 0; i < 5; ++i) {
            SceneObject& walker = SceneObject::Create("Walker" + std::to_string(i));
            walker.transform().SetPosition({5.0f + i * 8, 0.5f, 20});
            walker.AddComponent<Zone>();
            walker.AddComponent<BoxCollider>({.size = {0.6f, 1, 0.6f}});
            walkers[i] = &walker.AddComponent<Rigidbody>({.useGravity = false, .freezeRotation = true});
        }
        for (int i = 0; i < doorCount; ++i) { // along the edge walls, north of the garden
            SceneObject& door = SceneObject::Create("Door" + std::to_string(i));
            door.transform().SetPosition({i * 3.0f, 0, 44});
            door.AddComponent<BoxCollider>({.center = {0, 1.1f, 0}, .size = {1.5f, 2.1f, 0.08f}});
            door.AddComponent<Rigidbody>({.mass = 2, .useGravity = false});
            doors.push_back(&door.AddComponent<HingeJoint>({.anchor = {-0.75f, 0, 0},
                                                            .axis = {0, 1, 0},
                                                            .useMotor = true,
                                                            .motor = {.force = 50, .targetVelocity = 120},
                                                            .useLimits = true,
                                                            .limits = {.min = -100, .max = 100}}));
        }
        world.FixedStep();
    }
    ~Garden() { Scene::SetActive(nullptr); }

    /// One step with the walkers steered on circles, as the joystick and the workers do.
    void Step() {
        ++steps;
        for (int i = 0; i < 5; ++i) {
            const float heading = steps * 0.02f + i;
            walkers[i]->SetVelocity({4 * std::cos(heading), 0, 4 * std::sin(heading)});
        }
        // Each door swings from limit to limit and back, a second each way.
        for (HingeJoint* door : doors)
            door->SetMotor({.force = 50, .targetVelocity = (steps / 50) % 2 == 0 ? 240.0f : -240.0f});
        world.FixedStep();
    }

    RoutineScheduler scheduler;
    PhysicsWorld world;
    Scene scene{2, "Garden"};
    Rigidbody* walkers[5] = {};
    std::vector<HingeJoint*> doors;
    int steps = 0;
};

// Figure: time per physics step of the full scene; counters give the pairs touching and the
// callbacks per step (events: a side of a pair hearing enter, stay or exit; calls: component
// callbacks run for them).
void BM_PhysicsStepGarden(benchmark::State& state) {
    Garden garden(true);
    double events = 0, calls = 0, pairs = 0;
    for (auto _ : state) {
        garden.Step();
        const auto figures = garden.world.lastStep();
        events += figures.events;
        calls += figures.calls;
        pairs += figures.pairs;
    }
    state.counters["pairs/step"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
    state.counters["events/step"] = benchmark::Counter(events, benchmark::Counter::kAvgIterations);
    state.counters["calls/step"] = benchmark::Counter(calls, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepGarden)->Unit(benchmark::kMicrosecond);

// Figure: the same step without the 500 trigger volumes; the ratio to the one above is the
// share of the step the triggers take.
void BM_PhysicsStepWithoutTriggers(benchmark::State& state) {
    Garden garden(false);
    for (auto _ : state)
        garden.Step();
}
BENCHMARK(BM_PhysicsStepWithoutTriggers)->Unit(benchmark::kMicrosecond);

// Figure: the step without triggers and with 16 hinged doors; less the one above, over 16, is
// the cost of one hinge a step.
void BM_PhysicsStepWithDoors(benchmark::State& state) {
    Garden garden(false, 16);
    for (auto _ : state)
        garden.Step();
}
BENCHMARK(BM_PhysicsStepWithDoors)->Unit(benchmark::kMicrosecond);

} // namespace
