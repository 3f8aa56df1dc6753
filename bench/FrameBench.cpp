// Figures: the cost of one headless frame (a) while 10,000 routines wait (seconds waits that are
// not due), (b) while 10,000 routines resume every frame, and (c) with 10,000 waiting routines
// and 10,000 running tweens on 10,000 objects together. The goal for (c) is under 2 ms on one
// core.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenSystem.h"

using namespace platform;

namespace {

struct Host : Component {};

Routine LongWait() { co_await Wait(1e9f); } // never due however long the benchmark runs

Routine EveryFrame() {
    for (;;)
        co_await NextFrame();
}

void RunWithRoutines(benchmark::State& state, Routine (*make)()) {
    Log::SetEcho(false);
    Engine engine;
    engine.scenes().Add("Bench", [](Scene&) {});
    engine.Start(0);
    auto& host = engine.scene()->CreateObject("Host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i)
        host.StartRoutine(make());
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) { RunWithRoutines(state, LongWait); }
void BM_FrameWithResumingRoutines(benchmark::State& state) { RunWithRoutines(state, EveryFrame); }

void BM_FrameWithWaitingRoutinesAndRunningTweens(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    engine.scenes().Add("Bench", [](Scene&) {});
    engine.Start(0);
    auto& host = engine.scene()->CreateObject("Host").AddComponent<Host>();
    for (int i = 0; i < 10000; ++i)
        host.StartRoutine(LongWait());
    std::vector<SceneObject*> movers;
    for (int i = 0; i < 10000; ++i)
        movers.push_back(&engine.scene()->CreateObject("Mover"));
    // Long enough that no tween ends however many frames the benchmark runs.
    for (SceneObject* mover : movers)
        Tween::Move(mover->transform(), {10, 0, 10}, 1e6f);
    engine.Frame();
    for (auto _ : state)
        engine.Frame();
    state.counters["tweens"] = static_cast<double>(TweenSystem::ActiveCount());
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
}

} // namespace

BENCHMARK(BM_FrameWithWaitingRoutinesAndRunningTweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithResumingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
