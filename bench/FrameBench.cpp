// Figure: the cost of one headless frame while 10,000 routines wait (seconds waits that are not
// due) and, separately, while 10,000 routines resume every frame. The goal for a frame with
// 10,000 waiting routines and 10,000 running tweens is under 2 ms on one core; the tween half
// of that figure is in TweenBench.
#include <benchmark/benchmark.h>

#include "platform/app/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

using namespace platform;

namespace {

struct Host : Component {};

Routine LongWait() { co_await Wait(1e9f); } // never due however long the benchmark runs

Routine EveryFrame() {
    for (;;) co_await NextFrame();
}

void RunWithRoutines(benchmark::State& state, Routine (*make)()) {
    Log::SetEcho(false);
    Engine engine;
    engine.scenes().Add("Bench", [](Scene&) {});
    engine.Start(0);
    auto& host = engine.scene()->CreateObject("Host").AddComponent<Host>();
    for (int i = 0; i < state.range(0); ++i) host.StartRoutine(make());
    engine.Frame();
    for (auto _ : state) engine.Frame();
    state.counters["routines"] = static_cast<double>(engine.routines().Count());
}

void BM_FrameWithWaitingRoutines(benchmark::State& state) { RunWithRoutines(state, LongWait); }
void BM_FrameWithResumingRoutines(benchmark::State& state) { RunWithRoutines(state, EveryFrame); }

} // namespace

BENCHMARK(BM_FrameWithWaitingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithResumingRoutines)->Arg(10000)->Unit(benchmark::kMicrosecond);
